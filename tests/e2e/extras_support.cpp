// extras_support.cpp: the runs in extras mode and what their dumps say.
#include "tests/e2e/extras_support.h"

#include <filesystem>

namespace e2e {

Run RunExtras(const std::string& script, std::vector<std::string> args, std::string folder,
              std::string configDir) {
    if (folder.empty()) folder = MakeTempFolder();
    std::filesystem::create_directories(folder + "/data");
    args.insert(args.begin(), {"--extras", "--data-dir", folder + "/data"});
    return RunScript(script, args, folder, configDir);
}

std::string GameLineText(const nlohmann::json& dump) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    const nlohmann::json* line = main != nullptr ? FindChild(*main, 1) : nullptr;
    return line != nullptr ? line->at("text").get<std::string>() : "";
}

std::vector<std::string> MenuBarTexts(const nlohmann::json& dump) {
    std::vector<std::string> texts;
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    if (main == nullptr || !main->contains("menu")) return texts;
    for (const auto& popup : main->at("menu"))
        texts.push_back(popup.at("text").get<std::string>());
    return texts;
}

const nlohmann::json* MenuItem(const nlohmann::json& dump, int id) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    if (main == nullptr || !main->contains("menu")) return nullptr;
    for (const auto& popup : main->at("menu"))
        for (const auto& item : popup.at("items"))
            if (item.contains("id") && item.at("id") == id) return &item;
    return nullptr;
}

}  // namespace e2e
