// Keeps the match's blueprint types (the set-up and the views) in a static link.
#pragma once

int skarnwell_types_Shoot();
int skarnwell_types_WinOrLosePanel();
int skarnwell_types_BattleResultItem();
int skarnwell_types_BattleResultPanel();
int skarnwell_types_CountdownSettlement();
int skarnwell_types_FigureAniEvent();
int skarnwell_types_GameWinSettle();
int skarnwell_types_SettleAniCtrl();
int skarnwell_types_AwardInfo();
int skarnwell_types_CountDownStart();
int skarnwell_types_CountDownPanel();

namespace match {
int LinkComponentTypes();
}  // namespace match
