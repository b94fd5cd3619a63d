// Fastenra: the design program for bonded anchors.

#include "app/program/fastenra_program.h"

int main(int argc, char** argv) {
  return app::RunFastenra(argc, argv);
}
