#pragma once
// A test fixture that gives every test its own widget application (offscreen in the tests).

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace anchormodel_test {

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "anchormodel_ui_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

}  // namespace anchormodel_test
