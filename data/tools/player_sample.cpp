// Writes a sample "player.bin" (and "MorlenData.bin") into a folder: a fresh player with a few changes, for
// the check that the file decodes as a PlayerInfo with protoc. Usage: skarnwell_player_sample <folder>
// [GamePredata.bin]
#include <filesystem>
#include <iostream>

#include "data/DataHooks.h"
#include "data/DataService.h"
#include "data/DesignData.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "engine/Application.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: skarnwell_player_sample <folder> [GamePredata.bin]\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        std::filesystem::remove(std::filesystem::path(argv[1]) / "player.bin");
        std::filesystem::remove(std::filesystem::path(argv[1]) / "player.bin.bak");
        engine::Application::setPersistentDataPath(argv[1]);
        std::shared_ptr<tarnix::DesignData> design =
            argc > 2 ? tarnix::DesignData::Parse(tarnix::DataService::ReadAll(argv[2]))
                     : tarnix::DesignData::Default();
        tarnix::DataHooks::Get().designData = [design] { return design; };
        morlen::SaveManager::Instance()->Init();
        tarnix::Player& player = tarnix::Player::instance();
        player.SetDollars(250);
        player.SetDiamonds(3);
        player.SetLevelKey(2, 7);
        player.SetDayAdWeapon("2026-12-31", 23);
        std::cout << player.persistFile() << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
