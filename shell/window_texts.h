// The texts of the shell's windows, in French: _() gives them in the language shown.
#pragma once

#include "texts.h"

namespace toquelin {

inline constexpr const char* MAIN_TITLE = N_("Toquelin");
inline constexpr const char* HELP_TITLE = N_("Guide d'utilisation - Toquelin");

// What takes a window's place when its page keeps ending (see page_recovery.h): a title, a
// sentence, and the buttons to reload and to leave, with their mnemonics.
struct RecoveryTexts {
  const char* title;
  const char* text;
  const char* leaveLabel;
};

inline constexpr const char* RELOAD_LABEL = N_("_Recharger");
inline constexpr RecoveryTexts MAIN_RECOVERY = {
    N_("La page de Toquelin s'est arrêtée"),
    N_("Elle s'est de nouveau arrêtée juste après avoir été rechargée. Rechargez-la pour "
       "réessayer, ou quittez Toquelin."),
    N_("_Quitter"),
};
inline constexpr RecoveryTexts HELP_RECOVERY = {
    N_("Le guide d'utilisation s'est arrêté"),
    N_("Il s'est de nouveau arrêté juste après avoir été rechargé. Rechargez-le pour "
       "réessayer, ou fermez cette fenêtre."),
    N_("_Fermer"),
};

}  // namespace toquelin
