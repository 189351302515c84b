// extras_support.h: running the program in extras mode through morvaine-headless, with its
// settings and its data in the test's own folder, and reading its game line and menus back.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/e2e_support.h"

namespace e2e {

// Dismisses the notice at start.
constexpr const char* DISMISS_NOTICE = "key Return\n";

// RunScript with --extras and the data folder in `folder`/data (both made when empty).
Run RunExtras(const std::string& script, std::vector<std::string> args = {},
              std::string folder = "", std::string configDir = "");

// The text of the main window's game line (child 1) in a dump; "" when there is none.
std::string GameLineText(const nlohmann::json& dump);
// The bar texts of the main window's menu, '&' marks kept.
std::vector<std::string> MenuBarTexts(const nlohmann::json& dump);
// A menu item by id in the main window of a dump; nullptr when absent.
const nlohmann::json* MenuItem(const nlohmann::json& dump, int id);

}  // namespace e2e
