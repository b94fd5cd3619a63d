// product-db-gen SAMPLE_SHARED TARGET_SHARED ANCHORS: a shared folder like the sample
// installation's, whose product database holds ANCHORS anchors (see
// product_database_replica.h). Run Fastenra on it with BRIMLOW_SHARED_DIR=TARGET_SHARED.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "tools/product_db_gen/product_database_replica.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: product-db-gen SAMPLE_SHARED TARGET_SHARED ANCHORS\n";
    return 2;
  }
  char* end = nullptr;
  const long anchors = std::strtol(argv[3], &end, 10);
  if (*end != '\0' || anchors < 1 || anchors > 1000000) {
    std::cerr << "ANCHORS must be a number from 1 to 1000000\n";
    return 2;
  }
  try {
    product_db_gen::MakeReplicatedSharedFolder(argv[1], argv[2], static_cast<int32_t>(anchors));
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
