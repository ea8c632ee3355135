// Every play script shipped in content/scripts/, run by the host on the saved state it says it needs (the
// scripts before it in its chain, on the same player files): none gives up waiting, presses nothing, fails or
// logs an error the game does not expect. A new script must join a chain here.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostRuns.h"
#include "engine/Application.h"
#include "support/HostProcess.h"

#if defined(SKARNWELL_HOST_BINARY) && defined(SKARNWELL_TEST_BUILTIN_DIR) && defined(SKARNWELL_CONTENT_DIR)

namespace {
namespace fs = std::filesystem;

struct Step {
    std::string script;
    std::vector<std::string> args;              // besides the data, the player files and the script
    std::vector<std::string> shows = {};        // lines the run must show, in this order
    std::vector<std::string> quietAfter = {};   // texts that must not appear after the last shown line
    std::vector<std::string> quietBefore = {};  // texts that must not appear before the first shown line
};
using Chain = std::vector<Step>;

// Each chain starts on fresh player files; the demo is the demo story's own test.
const std::vector<Chain>& Chains() {
    static const std::vector<Chain> chains = {
        // Sent to the home screen and back, the app passes its pause and resume to the device state machine.
        {{"main-screen.txt",
          {},
          {"background: the device state is GamePaused, before it None",
           "foreground: the device state is GameResume, before it GamePaused"}}},
        // The board played up by buys and merges to the air drop at gun level 10, its boxes falling and
        // tapped
        // open; at level 13 the free-weapon offer; the battle from the board's start button won and its
        // result's guns and diamonds paid onto the board; the sound off and on again with the music.
        {{"merge-tutorial.txt", {}},
         {"merge-board.txt",
          {"--clock-offset", "30m"},
          {"script: press PopUpWindows/OfflinePanel(Clone)/BtnClose",
           "panel: UIBlueprintMerge/OfflinePanel: BtnClose pressed",
           "panel: merge: offline income collected",
           "panel: UIBlueprintMerge/OfflinePanel: exit",
           "merge: drop level 0 from space 1 on Draggable \"0\": merge",
           "merge: drop level 1 from space 0 on Draggable \"0\": exchange",
           "merge: drop level 0 from space 4 on Space \"1\": move",
           "merge: drop level 0 from space 5 on RecycleButton \"RecycleButton\": sell",
           "UIBlueprintMerge/UnlockPanel: enter",
           "max-gun=10 ",
           "script: press ComposeGameController(Clone)/CompoundMainPanel(Clone)/AirDrop",
           "UIBlueprintMerge/AirDropPanel: enter",
           "merge: air drop of 4 guns",
           "merge: BoxPaperStar(Clone) landed on space",
           "merge: BoxPaperStar(Clone) tapped",
           "max-gun=13 ",
           "UIBlueprintMerge/GetFreeGunPanel: enter",
           "merge: free weapon of level",
           "merge: BoxFree12Add(Clone) landed on space",
           "diamonds=102 max-gun=13",
           "UIBlueprintMerge/CompoundMainPanel: start the battle",
           "battle: weapon 30 type 0",
           "match: end win",
           "UIBlueprintMerge/BattleResultPanelMerge: won 2 guns, 18 diamonds",
           "script: press BattleResultPanelMerge(Clone)/Win/BtnReceive",
           "UIBlueprintMerge/BattleResultPanelMerge: paid x1 (0 coins, 2 guns, 18 diamonds)",
           "merge: BoxPaperCommon(Clone) landed on space",
           "merge: BoxPaperCommon(Clone) tapped",
           "diamonds=120 max-gun=13",
           "UIBlueprintMerge/SettingPanel: sound off, every sound stopped",
           "sound: channel 0 stops BGM_LOBBY (music)",
           "UIBlueprintMerge/SettingPanel: sound on, music 3 playing",
           "sound: channel 0 plays BGM_LOBBY (music)"}},
         {"merge-level-up.txt",
          {},
          {"panel: UIBlueprintMerge/SelectPanel: enter",
           "panel: UIBlueprintMerge/SelectPanel: BtnSelect pressed", "panel: merge: selected gun level 12",
           "panel: UIBlueprintMerge/SelectPanel: BtnClose pressed",
           "panel: UIBlueprintMerge/SelectPanel: exit", "panel: UIBlueprintMerge/LevelUpPanel: enter",
           "panel: UIBlueprintMerge/LevelUpPanel: BtnClose pressed",
           "panel: merge: level-up panel placed level 9", "panel: UIBlueprintMerge/LevelUpPanel: exit",
           "panel: UIBlueprintMerge/LevelUpPanel: enter",
           "panel: UIBlueprintMerge/LevelUpPanel: BtnFree pressed", "service: ads.ShowRewardedVideo",
           "panel: merge: level-up panel placed level 11", "panel: UIBlueprintMerge/LevelUpPanel: exit",
           "panel: UIBlueprintMerge/LevelUpPanel: enter",
           "panel: UIBlueprintMerge/LevelUpPanel: BtnGet pressed",
           "panel: merge: level-up panel placed level 10", "panel: UIBlueprintMerge/LevelUpPanel: exit",
           "diamonds=117 max-gun=13"}},
         // The board's second stage won, its third is the unlimited-firepower stage: its own gun and the
         // stage's own path set.
         {"battle-unlimited.txt",
          {},
          {"panel: level: start 2 (battle)", "battle: room 4 of 4: Room_Boss_02 (boss)", "match: end win",
           "UIBlueprintMerge/BattleResultPanelMerge: won", "panel: level: start 3 (battle)",
           "battle: weapon 1000 type 3", "paths PathPointnew(Clone)", "match: end win",
           "UIBlueprintMerge/BattleResultPanelMerge: won"}}},
        // The audience's applause loops from the match root's clip while the match lasts.
        {{"range-win.txt",
          {},
          {"match: calm air, the wind indicator stays hidden", "match: level 1 started",
           "plays SE_ClapSmall"}},
         {"range-replay.txt", {}}},
        {{"range-loss.txt", {}}},
        {{"range-timed.txt", {}}},
        {{"range-win.txt", {}},
         {"range-specials.txt",
          {},
          {"target: Fruit_Apple(Clone) sound Splash_Apple_",
           "target: Fruit_Apple(Clone) bursts: 4 pieces thrown, force 300",
           "target: Fruit_Apple(Clone) splash Splash", "target: KeyPig(Clone) sound Pig_Break",
           "target: KeyPig(Clone) bursts: 5 pieces thrown, force 300", "target: KeyPig(Clone) splash Splash",
           "match: target 1105 dropped its key", "target: Hive(Clone) sound Hive_Break",
           "target: Hive(Clone) bursts: 3 pieces thrown, force 300", "target: Hive(Clone) burst effect Burst",
           "target: Hive(Clone) sound Bee_Buzz", "target: Hive(Clone) swarm Fx_HoneyAttack(Clone) flies",
           "target: Hive(Clone) swarm covers Woman(Clone) (Fx_BeeCover(Clone))",
           "panel: match: a key landed on slot 0", "target: Hive(Clone) swarm stings Woman(Clone) to death",
           "match: end win score 50", "target: Hive(Clone) buzz stops",
           "panel: level 2 keeps its key (target 1105)"}}},
        // Each won level that drops its key, its own reward taken, pays the key on the result's track; the
        // third key opens the slot machine, whose key run and ad run each pay three cells on the reward
        // panel, with its clips and bursts played.
        {{"result-draws.txt",
          {},
          {"panel: Unpack/WinOrFai_lPanel: win",
           "Unpack/WinOrFai_lPanel: level reward 100 dollars 5 diamonds",
           "Unpack/BattleResultPanel: key paid, 1 keys", "Unpack/BattleResultPanel: key paid, 2 keys",
           "Unpack/BattleResultPanel: key paid, 3 keys", "panel: UnPack/SlotMachine: open",
           "UnPack/SlotMachine: clip SlotMachineStandby", "plays SE_RESULT_TROPHY",
           "UnPack/SlotMachine: clip SlotMachineCycle",
           // Each replay's start has paid what the level before it left pending.
           "script: balances dollars=520 diamonds=5 coins=", "UnPack/SlotMachine: clip SlotMachineRoker",
           "plays SE_CHANGEWEAPON", "plays UI_BUTTON", "UnPack/SlotMachineReward: burst Fx(Clone) plays",
           "UnPack/SlotMachineReward: prize", "plays SE_MISSION_BRONZE",
           "UnPack/SlotMachineReward: burst Fx(Clone) plays",
           "script: balances dollars=", "ads.ShowRewardedVideo", "UnPack/SlotMachine: clip SlotMachineRoker",
           "UnPack/SlotMachineReward: prize", "Unpack/BattleResultPanel: home",
           "GameRootNew: ready, no result", "keys=0"}}},
        // An iOS device's gift screen: a pack's button opens the restore panel on it, whose buy button
        // sells the pack with the gift screen's grant; its close button folds the panel away.
        {{"gift-restore.txt",
          {"--platform", "IPhonePlayer", "--test-group", "8:12"},
          {"host: the device is an IPhonePlayer", "panel: UnPack/AdBlockPanel: pack 1 shows weapons 33 28",
           "panel: UnPack/AdBlockPanel: pack 2 shows weapons 21 34 26 29 30 39", "script: balances dollars=0",
           "panel: UnPack/AdBlockPanel: restore panel on com.morlen.vk.coin2",
           "startPurchaseFlow, com.morlen.vk.coin2", "coin_num=8000",
           "panel: UnPack/AdBlockPanel: restore panel folded", "script: balances dollars=8000",
           "panel: UnPack/AdBlockPanel: restore panel on com.morlen.vk.coin1",
           "panel: UnPack/AdBlockPanel: restore panel folded", "panel: UnPack/GameRootNew: enter"}}},
        // The group whose shop button opens the weapon shop: the pending currency paid as the main screen
        // hands over, the weapon bought there and equipped; the next start keeps it and refuses a second buy.
        {{"shop-purchase.txt",
          {"--test-group", "8:12"},
          {"script: balances dollars=500 diamonds=3", "script: press GameRootNew(Clone)/TopBar/BtnShop",
           "panel: UnPack/ShopPanel: open", "script: balances dollars=900 diamonds=5",
           "panel: UnPack/ShopPanel: 3 cells shown, one per frame", "Content/42/Price/Text: \"800\"",
           "script: weapon 42: in stock", "script: balances dollars=100 diamonds=5",
           "script: weapon 42: owned, in use (weapon in use 42)", "Content/42/Name: \"Old Faithful\"",
           "Content/42/Price/Text: no text there",
           "UnPack/WeaponAttributes: row 0 Attack level 1, $200 (affordable)",
           "UnPack/WeaponAttributes: row 0 Attack level 2, $400 (affordable)",
           "UnPack/WeaponAttributes: row 1 Speed level 2",
           // The rows still offering an ad call to look every three seconds; the row just paid by ad does
           // not.
           "UnPack/WeaponAttributes: row 0 ad button plays AdBtnAnimation",
           "UnPack/WeaponAttributes: row 2 ad button plays AdBtnAnimation"}},
         {"shop-restart.txt", {}, {"script: buy weapon 42: already owned"}}},
        // The backpack from the shop button: the owned shotgun selected and equipped by its action.
        {{"backpack.txt",
          {},
          {"panel: UnPack/BackpackPanel: open", "panel: UnPack/BackpackPanel: cell 1 selected (equipped)",
           "panel: UnPack/BackpackPanel: cell 1 shows common_gain select_gain acquired equipLogo",
           "panel: UnPack/BackpackPanel: cell 23 selected (got)",
           "panel: UnPack/BackpackPanel: cell 23 shows common_gain select_gain acquired go_Equip equip_EN",
           "panel: UnPack/BackpackPanel: model Weapon/WeaponBlueprintBackpack/23 under ModelRoot, seen by "
           "camera "
           "ModelCamera",
           "panel: UnPack/BackpackPanel: Breacher 6 +35%, bars 4 26", "plays SE_CHANGEWEAPON",
           "panel: UnPack/BackpackPanel: weapon 23 equipped",
           "panel: UnPack/BackpackPanel: cell 1 selected (got)",
           "panel: UnPack/BackpackPanel: cell 11 selected (collecting)",
           "panel: UnPack/BackpackPanel: cell 11 shows common_notGain select_notGain",
           "Content/11/Collecting/Count: \"0/10\"",
           "panel: UnPack/BackpackPanel: cell 31 shows common_notGain select_notGain AdColleting go_ByAd "
           "btn_lock",
           "panel: UnPack/GameRootNew: enter"}}},
        // A shotgun level's shot through two targets shows its combo tip and energy icon; the timed level's
        // priced targets show their prices, which the level collects.
        {{"range-fight-words.txt",
          {},
          {"match: level 2 started", "hit Fruit_Apple(Clone) at", "KeyPig(Clone) at",
           "match: fight words: combo tip at", "match: fight words: an energy icon at",
           "match: level 3 started", "match: fight words: target 1004 pays 10 Dollar at",
           "match: fight words: target 1102 pays 1 Diamond at", "currencies won 10 Dollar, 1 Diamond"}}},
        // Each room lit by its own field (the fourth by the harbour's light) and the fourth textured at dusk;
        // the reloads sound through the battle root's sound controller; the boss room's sentry sees the
        // player down its lane and fires.
        {{"battle-stage.txt",
          {},
          {"battle: the room's field lights its targets from (0.7, 3.04, -2.68), shadows (0, 0, 0, 0.5)",
           // The machine gun's bullets throw their shell cases, which ring on the floor.
           "battle: weapon 40 type 3",
           "battle: the room's field lights its targets from (0.6, -1, 0.6), shadows (0, 0, 0, 0.58)",
           "battle: room 1 of 5: Room_Common_03", "rig sound clip_sidefront plays",
           "rig sound casing_45mm plays", " plays casing_45mm",
           "battle: the room's field lights its targets from (0.7, 3.04, -2.68), shadows (0, 0, 0, 0.5)",
           "battle: room 2 of 5: Room_Award_01",
           "battle: the room's material Room_Common_02 takes the texture Room_Common_02_Dusk",
           "battle: the room's field lights its targets from (0.27, -0.19, 0.95), shadows (0, 0, 0, 0.24)",
           "battle: room 4 of 5: Room_Common_02", "battle: room 5 of 5: Room_Boss_01",
           "Monster_Sentry(Clone) sees the player and attacks"}}},
        // The pause button stills the fight under the pause panel until its close; the panel's replay plays
        // the battle again and its home button goes back to the main screen.
        {{"merge-tutorial.txt", {}},
         {"battle-pause.txt",
          {},
          {"battle: room 1 of 5", "script: press PracticeShootRoot(Clone)/Top/BtnPause",
           "pause: the panel opens over the battle", "battle: paused", "battle: the game stands still",
           "script: press PausePanelKP(Clone)/Panel/BtnClose", "battle: the pause ends",
           "battle: the fight goes on", "script: press PausePanelKP(Clone)/Panel/BtnReplay",
           "pause: the battle again", "panel: level: start", "battle: room 1 of 5", "battle: paused",
           "script: press PausePanelKP(Clone)/Panel/BtnMain", "lv_result=3", "scene: loaded Game"}}},
        // The touch fire button's test group: the button shows, and held it fires a machine gun until it is
        // let go (the first battle's rifle fires nothing by it).
        {{"battle-fire-button.txt",
          {"--test-group", "8:5,10,13,18,21,22"},
          {"battle: the fire button shows", "battle: the fire button is held",
           "battle: the fire button is let go", "battle: the player dies", "battle: weapon 40 type 3",
           "battle: the fire button shows", "battle: the fire button is held",
           "battle: shot 1: ", "battle: shot 2: ", "battle: the fire button is let go"}}},
        // The walk in with its sound, the hits taken with theirs; a zombie's claw clip plays its skill's
        // trail and sound as it swings, and the player's death sounds.
        {{"battle-feedback.txt",
          {},
          {" plays player_walk", " plays player_hit", " uses Claw at ", " skill effect fx_claw",
           " skill sound zombie_claw", " plays player_dead"}}},
        // Each room's build placed with the room and taken away when the room or the match is left.
        {{"battle-rooms.txt",
          {},
          {"room build 1: target 401 Boom_Barrel placed at (7, 0, 18)",
           "room build 1: target 605 Crate_Stack placed at (-5, 0, 16)",
           "log: camera: ", "battle: shot 1 seen to its end",
           // A rifle hit on an enemy to be shot leaves the view with the eye; one on another target does not.
           "battle: shot 2 hits monster 101 in the ", "battle: shot 2 seen to its end, the eye kept",
           "battle: shot 4 hits monster 103 in the ",
           "battle: shot 4 seen to its end through the shot camera", "battle: room 1 cleared, the door opens",
           "room build removed: Boom_Barrel(Clone), Crate_Stack(Clone)",
           "room build 5: Fence_Long placed at (0, 0, 6)",
           "room build 5: target 601 Target_Hanging placed at (-3, 4, 14)",
           "room build 5: target 601 Target_Hanging placed at (3, 4, 14)", "battle: room 2 of 5",
           "battle: room build: target 601 at screen (231, 837)", "Target_Hanging(Clone) comes down",
           " hits monster 601 in the 1 for ", "battle: the player dies", "battle: the room's fence falls",
           "room build removed: Fence_Long(Clone), Target_Hanging(Clone), Target_Hanging(Clone)"}}},
        // The first room's texture and field light, and its crate and propane tank: the first touch blows the
        // tank up and a shot breaks the crate's shell.
        {{"battle-crates.txt",
          {},
          {"battle: the room's material Room_Common_01 takes the texture Room_Common_01_Lamplit",
           "battle: the room's field lights its targets from (0.7, 3.04, -2.68), shadows (0, 0, 0, 0.5)",
           "room build 1: target 605 Crate_Stack placed at (-5, 0, 16)",
           "room build 1: target 604 Target_CrateShell placed at (2, 0, 10)",
           "room build 1: Sandbags placed at (3.5, 0, 7)", "PropaneTank blows up",
           "Target_CrateShell(Clone) breaks apart into 2 parts",
           "battle: shot 1 hits monster 604 in the 1 for 20, hp 1 to 0, killed",
           "battle: shot 2 hits monster 605 in the crate_top for 0 (unharmed), hp 1 to 1",
           "crate_top strikes crate_low and breaks into 2 pieces",
           "room build removed: Boom_Barrel(Clone), Crate_Stack(Clone), Target_CrateShell(Clone), "
           "Sandbags(Clone)"}}},
        {{"level-map.txt", {}}},
        // Six levels won by presses and drags; level 7's press asks first, and "later" opens its card.
        {{"rating-prompt.txt",
          {},
          {"text EvaluationOfPromptNew(Clone)/Box/Invite: \"If you like this game, please rate it. Thanks!\"",
           "UnPack/EvaluationOfPromptNew: later (next prompt at 25)", "UnPack/LeveLEnterInfo: level 7",
           "practice-passed=7"}}},
        // Five more levels won with the rifle equipped in the backpack: each match's start pays what the
        // level before it left pending, and the map pays the last one's with its show. Level 13's free draw
        // hands its trial rifle into the match, which is won with it, and the prize is spent.
        {{"rating-prompt.txt", {}},
         {"level-lottery.txt",
          {},
          {"panel: UnPack/BackpackPanel: weapon 1 equipped",
           "script: balances dollars=1540 diamonds=1",
           "script: balances dollars=1600 diamonds=1",
           "panel: payout: dollars 60 diamonds 0 paid, balances now 1660 1 (level 9)",
           "panel: payout: popup CurrencyPopupMoneyAni",
           "panel: payout: 5 icons landed, counters 1660 1",
           "script: balances dollars=1660 diamonds=1",
           "UnPack/LeveLEnterInfo/Lottery: the hand points at the free draw",
           "UnPack/LeveLEnterInfo: the lottery is drawn",
           "UnPack/LeveLEnterInfo/Lottery: the reel spins",
           "UnPack/LeveLEnterInfo/Lottery: clip RandomAnimation",
           "UnPack/LeveLEnterInfo/Lottery: level 13 won prize 30, lottery number now 2",
           "UnPack/LeveLEnterInfo/Lottery: prize 30 shown (Weapon/WeaponDiagram/30)",
           "script: weapon 30: locked, not in use (weapon in use 1)",
           "match: level 13 started",
           "match: reward info: level 13 plays with the trial weapon 30",
           "match: reward info: the trial weapon 30 is in hand",
           "release, rifle 30",
           "match: end win",
           "script: weapon 30: locked, not in use (weapon in use 1)"}},
         // A shotgun crown level: a finger held as the round changes takes up the new round's drag; the
         // combo's energy icon flies onto the crown counter, whose one cell it fills, and the level settles
         // with the crown.
         {"crown-energy.txt",
          {},
          {"match: level 14 started", "match: crown energy bar of 1", "match: round 1 is armed",
           "match: the finger already down takes up the new round's drag", "hit Fruit_Apple(Clone) at",
           "KeyPig(Clone) at", "match: fight words: an energy icon at",
           "match: fight words: the energy icon flies to the crown counter", "match: end win",
           "match: the crown settlement", "UnPack/SettlePanelOfCrown: settled"}}},
        // On an Arabic system the language table's text is shaped and its lines set right to left.
        {{"rating-prompt.txt",
          {"--language", "Arabic"},
          {"the device's system language is Arabic",
           "text EvaluationOfPromptNew(Clone)/Box/Invite: \"!ﺍﺮﻜﺷ .ﺎﻬﻤﻴﻴﻘﺗ ﻰﺟﺮﻳ ،ﺔﺒﻌﻠﻟﺍ ﻩﺬﻫ ﻚﺘﺒﺠﻋﺃ "
           "ﺍﺫﺇ\\n\""}}},
        // The battle menu has no way in here (it opens with the developer verb): at level 6 its enter asks.
        {{"battle-rating-prompt.txt",
          {},
          {"text EvaluationOfPrompt(Clone)/Box/Invite: \"Enjoying the hunt? Rate us!\""}}},
        {{"battle-rating-prompt.txt",
          {"--language", "Arabic"},
          {"the device's system language is Arabic",
           "text EvaluationOfPrompt(Clone)/Box/Invite: \"!ﺎﻨﻤﻴﻗ ؟ﺪﻴﺼﻟﺎﺑ ﻊﺘﻤﺘﺴﺗ ﻞﻫ\\n\""}}},
        {{"dev-behaviours.txt",
          {},
          {"script: developer scene DevTestBehaviours", "log: distance =0.1=0.506", "log: distance =1=2",
           "log: target: Pear breaks into 2 pieces"}}},
        {{"merge-tutorial.txt", {}}, {"ads-spacing.txt", {"--game-clock"}}},
        {{"merge-gifts.txt",
          {},
          {"UIBlueprintMerge/TutorialPanel: start hint", "UIBlueprintMerge/BattleResultPanelMerge: lost",
           "merge: level 0 placed on space", "merge: level 0 placed on space", "merge: store sold level 1",
           "merge: BoxMoodAdd(Clone) landed on space", "merge: BoxMoodAdd(Clone) tapped",
           "merge: drop level 0 from space 8 on Draggable \"0\": merge",
           "merge: BoxMoodAdd(Clone) landed on space",
           "UIBlueprintMerge/SettingPanel: sound off, every sound stopped",
           "UIBlueprintMerge/SettingPanel: sound on, music 3 playing"}}},
        // Music off and on again on the main screen; the board silent with the sound switched off, also
        // after a restart, until it is switched on again.
        {{"settings.txt",
          {},
          {"plays UI_POPUP", "UnPack/GameRootNew/Settings: music off",
           "sound: channel 0 stops BGM_LOBBY (music)", "UnPack/GameRootNew/Settings: music on",
           "sound: channel 0 plays BGM_LOBBY (music)", "sound: merge effect plays StoreBuy",
           "UIBlueprintMerge/SettingPanel: sound off, every sound stopped"},
          {" plays "}},
         {"settings-restart.txt",
          {},
          // The switch turns on at the press, so its own click sounds; the music once the knob is over.
          {"script: press PopUpWindows/SettingPanel(Clone)/BtnSound", "sound: merge effect plays Click",
           "UIBlueprintMerge/SettingPanel: sound on, music 3 playing",
           "sound: channel 0 plays BGM_LOBBY (music)",
           "script: press ComposeGameController(Clone)/CompoundMainPanel(Clone)/BtnBuy",
           "sound: merge effect plays StoreBuy", "quit: the dialog opens over the game", "quit: sound off",
           "quit: sound on"},
          {},
          {" plays "}}},
        {{"quit-dialog.txt",
          {},
          {"quit: the dialog opens over the game", "script: press QuitRootPaneNew(Clone)/GameQuit/BtnCancel",
           "match: level 1 started", "quit: the match is paused", "quit: the dialog opens over the match",
           "script: press QuitRootPaneNew(Clone)/ShootQuit/BtnClose", "quit: the match goes on",
           "quit: the match is paused", "quit: level 1 again", "match: level 1 started",
           "quit: the match is paused", "quit: back to the main screen", "scene: loaded Game",
           "quit: the dialog opens over the game", "quit: the game ends", "host: quit"}}},
        // Each group's own layout: its login, its shop or backpack, its battle menu's bought-weapon scene
        // (the first gun upgraded to its last steps brings the next in line, which is bought), its battle
        // start panel.
        {{"screens-portrait.txt",
          {"--test-group", "6"},
          {"Global: loading the login panel UnPack/Dungeon/KpLoginPanel",
           "panel: UnPack/GameRootNew/Settings: enter", "panel: UnPack/BackpackPanel: open",
           // The board the backpack's root left behind is the main screen's board again: the map tab
           // hides it and the board tab brings it back.
           "panel: UIBlueprintMerge/ComposeGameController: kept",
           "panel: UIBlueprintMerge/ComposeGameController: hidden behind the level map",
           "panel: UnPack/LeveLEnterInfo: open", "panel: UIBlueprintMerge/ComposeGameController: shown",
           "panel: PracticeMainPanel: on show 31", "panel: PracticeMainPanel: equip 40",
           "panel: PracticeMainPanel: upgrade, attributes 4003 4013 4023 4033",
           "panel: PracticeMainPanel: 31 to buy", "panel: PracticeMainPanel: buy 31 for 5000 coins: done",
           "panel: UnPack/Dungeon/OnPurchaseSuccess: open",
           "panel: UnPack/Dungeon/OnPurchaseSuccess: Hailstorm",
           "panel: UnPack/Dungeon/OnPurchaseSuccess: closed", "panel: UnPack/Dungeon/GameMainPanel: open",
           "panel: UnPack/GameRootNew/Settings: enter"}}},
        {{"screens-landscape.txt",
          {"--test-group", "7:5,12,13,14,19,22"},
          {"Global: loading the login panel UnPack/DungeonPorTrait/KpLoginPanel",
           "panel: UnPack/GameRootNew/Settings: enter", "panel: UnPack/ShopPanel: open",
           "panel: UIBlueprintMerge/ComposeGameController: kept",
           "panel: UIBlueprintMerge/ComposeGameController: hidden behind the level map",
           "panel: UnPack/LeveLEnterInfo: open", "panel: UIBlueprintMerge/ComposeGameController: shown",
           "panel: PracticeMainPanel: on show 31", "panel: PracticeMainPanel: equip 40",
           "panel: PracticeMainPanel: upgrade, attributes 4003 4013 4023 4033",
           "panel: PracticeMainPanel: 31 to buy", "panel: PracticeMainPanel: buy 31 for 5000 coins: done",
           "panel: UnPack/DungeonPorTrait/OnPurchaseSuccess: open",
           "panel: UnPack/DungeonPorTrait/OnPurchaseSuccess: Hailstorm",
           "panel: UnPack/DungeonPorTrait/OnPurchaseSuccess: closed",
           "panel: UnPack/DungeonPorTrait/GameMainPanel: open",
           "panel: UnPack/GameRootNew/Settings: enter"}}},
        // The weapon button is locked while a wave is on and freed at the next wave's tip.
        {{"weapon-reward.txt",
          {},
          {"match: wave 1 of 5", "match: the weapon button takes no presses",
           "match: the weapon button takes presses", "match: wave 2 of 5",
           "panel: unlock: on show weapon 2 Ranger", "item_name=Ranger, method=Pass Level",
           "panel: unlock: weapon 2 done", "panel: UnPack/Gain_weaponNew: open", "weapons owned: 1 2 "}},
         // With two rifles owned, level 1's match offers the weapon panel, which holds the match while open.
         {"weapon-reward-restart.txt",
          {},
          {"UnPack/WeaponSystermNew: open", "UnPack/WeaponSystermNew: the match is paused",
           "script: tap 540 1700", "UnPack/WeaponSystermNew: the match goes on", "guidance: closed",
           "weapons owned: 1 2 "}}},
        {{"bow-level.txt",
          {},
          {"match: level 3 started", "Zombie_Field(Clone) walks to route node 1 at (-8.5, 0, 29)",
           "Zombie_Field(Clone) walks to route node 2 at (-6.5, 0, 27)",
           "Zombie_Field(Clone) attacks at the end of its route", "plays SE_ZOMBIE_ATTACK",
           "match: shot 1 hit Zombie_Field(Clone)", "plays SE_ZOMBIE_DEATH", "match: end win",
           "match: level 4 started", "match: bow 20001",
           "shooter: bow Bow_Recurve loaded from ReadWritePath/Blueprints/Bow/Bow_Recurve",
           "match: shot 1: drag", "release, bow 20001", "match: shot 5: drag", "match: end win"}},
         {"crown-level.txt",
          {},
          {"match: the obstacle cue for Bee", "match: level 5 started", "sound: channel 1 plays UI_TURN_OUT",
           "plays UI_BUTTON", "script: press ShootRootPanel(Clone)/ObstacleCue/BtnClose", "shooter: idle",
           "match: the count-down settlement", "panel: unlock: weapon 11 done", "match: level 6 started",
           "match: the crown settlement", "UnPack/SettlePanelOfCrown: the light turns",
           "UnPack/SettlePanelOfCrown: celebration effect", "UnPack/SettlePanelOfCrown: settled",
           "ready with a result (phase 5)", "medal 5"}}},
    };
    return chains;
}

// What went wrong in one run's output, empty when nothing did.
std::vector<std::string> Faults(int status, const std::string& output) {
    std::vector<std::string> faults = hosttest::UnexpectedErrors(output);
    if (status != 0) faults.push_back("the host ended with " + std::to_string(status));
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("script: gave up waiting") != std::string::npos ||
            line.find("(nothing there to press)") != std::string::npos)
            faults.push_back(line);
    return faults;
}

}  // namespace

TEST(ContentScripts, EveryShippedScriptRunsCleanOnTheStateItNeeds) {
    std::set<std::string> covered{"demo.txt"};
    for (const auto& chain : Chains())
        for (const auto& step : chain) covered.insert(step.script);
    for (const auto& entry : fs::directory_iterator(fs::path(SKARNWELL_CONTENT_DIR) / "scripts"))
        EXPECT_TRUE(covered.count(entry.path().filename().string()))
            << entry.path().filename() << " is in no chain of this test";

    const fs::path root = fs::path(engine::Application::temporaryCachePath()) / "content-scripts";
    fs::create_directories(root);
    std::vector<std::future<std::vector<std::string>>> runs;
    for (std::size_t c = 0; c < Chains().size(); ++c)
        runs.push_back(std::async(std::launch::async, [&root, c] {
            std::vector<std::string> found;
            const fs::path persistent = root / ("chain" + std::to_string(c));
            fs::remove_all(persistent);
            for (const auto& step : Chains()[c]) {
                std::vector<std::string> args = {
                    "--data",       SKARNWELL_TEST_BUILTIN_DIR,
                    "--persistent", persistent.string(),
                    "--script",     std::string(SKARNWELL_CONTENT_DIR) + "/scripts/" + step.script};
                args.insert(args.end(), step.args.begin(), step.args.end());
                std::string output;
                // Each chain's own output file: a script may run in two chains.
                const fs::path out = root / ("chain" + std::to_string(c) + "-" + step.script + ".out");
                const int status = testsupport::RunHost(SKARNWELL_HOST_BINARY, args, out.string(), output);
                for (const auto& f : Faults(status, output)) found.push_back(step.script + ": " + f);
                std::size_t at = 0;
                for (const auto& line : step.shows) {
                    at = output.find(line, at);
                    if (at == std::string::npos) {
                        found.push_back(step.script + ": missing or out of order: " + line);
                        break;
                    }
                    at += line.size();
                }
                if (!step.shows.empty()) {
                    const std::size_t first = output.find(step.shows.front());
                    for (const auto& text : step.quietBefore)
                        if (output.substr(0, first).find(text) != std::string::npos)
                            found.push_back(step.script + ": before its first shown line: " + text);
                }
                if (at != std::string::npos)
                    for (const auto& text : step.quietAfter)
                        if (output.find(text, at) != std::string::npos)
                            found.push_back(step.script + ": after its last shown line: " + text);
            }
            return found;
        }));
    for (auto& run : runs)
        for (const auto& fault : run.get()) ADD_FAILURE() << fault;
}

#endif
