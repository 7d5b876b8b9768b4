#include "app/frame_texts.h"

#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "app/settings_format.h"
#include "app/substance_format.h"
#include "core/cp437.h"
#include "safety/ghs_format.h"

namespace stk {

void SetStatusTexts(App& app) {
  app.texts.statusText = {
      "",
      Cp437(" ^F1^-Hilfe │ ^F2^-Lexikon │ ^F3^-Setup │                                  │ ^Esc^-Exit"),
      Cp437(" ^Ändern:^ Cursortasten <┘ │ ^Verlassen:^ Escape  F6  │"),
      Cp437(" ^F1^-Hilfe │ ^F2^-Suchen  │ ^Esc^-Exit │ ^<┘^-Wählen │"),
      Cp437(" ^Wahl:^ Buchstaben, Cursortasten + <┘ oder Mausklick │"),
      Cp437(" Eingabe beenden mit ^Return^ oder ^Escape^ │"),
      Cp437(" ^F1^-Hilfe │ ^F2^-Typ │ ^F3^-Phase │ ^F4^-Reihen │ ^F5^-Menue │ ^F10^-Ende │"),
      Cp437(" ^STOFFKIT^ - Ein ABC der Chemie    │  ^") + "\x05" + "^",
  };
}

void SetFileNameList(App& app) {
  app.texts.fileNameList = {"",
                            kSettingsFileName,
                            kCellRecordFileName,
                            kShortInfoFileName,
                            kSubstanceFileName,
                            kScreenImageFileName,
                            "PSE_HELP.BCT",
                            "PSE_LEXI.BCT",
                            "STKT_SET.OVL",
                            "STKT_INV.OVL",
                            "SIM_HELP.BCT",
                            safety::kGhsDataFileName,
                            safety::kGhsStatementFileName,
                            safety::kRisuFileName};
}

void SetMenuTexts(App& app) {
  app.texts.menuTitle = {"", " Charakter ", " Aggregatzustand ", " /Hauptmenue/ ", " PSE drucken "};
  app.texts.menuItems = {
      "",
      Cp437("<M >Metalle<N >Nichtmetalle<H >Halbmetalle<L >Löschen Anzeige<E >Menueende       ESC"),
      Cp437("<G >Gasförmige Elemente<ü >Flüssige Elemente<F >Feste Elemente<L >Löschen Anzeige"
            "<E >Menueende       ESC"),
      Cp437("<P >Periodensystem (PSE)<R >SicherheitsRatschläge<L >Lexikon benutzen"
            "<C >Chemisches Rechnen<E >Einheiten umrechnen<a >PSE ausdrucken"
            "<O >Outfit ändern (Setup)<I >Inventarisieren<- ><S >Shell to DOS<D >Denk-Pause"
            "<b >Programm beenden"),
      Cp437("<M >Mit Element-Symbolen<O >Ohne Element-Symbole"),
  };
}

}  // namespace stk
