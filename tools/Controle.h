// What the quiz program makes of a teacher's files: the reading and judging
// part of quiz-check, shared with the Vragenmaker. The printers (Uitvoer.h)
// only show what is found here.
//
// Two layers:
//  - Judging content in memory, without any file access: BeoordeelVragen
//    (a question file's bytes) and BeoordeelMenu (a menu file's bytes, with a
//    VragenBron that hands over the question files its subjects name). Each
//    returns Bevindingen: line number, severity, a stable code and a Dutch
//    text. Whether texts fit the quiz window is asked of a TekstMaat, which a
//    Qt-linked piece implements with the window's own fonts (TekstMaatQt.h);
//    without one that check is left out.
//  - Controleer: reads one file from disk and judges it, for quiz-check.
#pragma once

#include "core/Bestanden.h"
#include "core/VraagVoorraad.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::check {

// How much a finding matters. One Fout makes the run end with status 1.
enum class Ernst { Info, LetOp, Fout };

// A finding, in Dutch (UTF-8) for the teacher.
struct Bevinding {
  std::size_t regel = 0;   // line number from 1; 0: about the file as a whole
  Ernst ernst = Ernst::Info;
  std::string code;        // stable name of the kind of finding (see Codes below)
  std::string tekst;       // what is wrong and how to mend it
  std::string regelTekst;  // the line's bytes as they stand in the file (empty for regel 0)
};

// Kept under its old name: a finding about the file or a subject.
using Melding = Bevinding;

// The stable codes, as written in --json and used by the Vragenmaker.
namespace code {
// The file as a whole.
inline constexpr const char* EindeTeken = "einde-teken";          // LetOp: byte 26 before the end
inline constexpr const char* NulTeken = "nul-teken";              // LetOp: NUL in a menu before its end
inline constexpr const char* TeWeinigVragen = "te-weinig-vragen";  // Fout: below the minimum of 1 player
inline constexpr const char* WeinigVoorTwee = "weinig-voor-twee";  // LetOp: below the minimum of 2 players
inline constexpr const char* Utf16 = "utf16";                     // Fout: saved as "Unicode"
inline constexpr const char* GeenTekst = "geen-tekst";            // Fout: RTF, Word, PDF ... renamed .txt
// Lines of a question file.
inline constexpr const char* LegeRegel = "lege-regel";            // Info: passed over
inline constexpr const char* AantalDelen = "aantal-delen";        // Fout: not 4 parts, passed over
inline constexpr const char* KommaInPlaatsVanPuntkomma = "komma";  // (with AantalDelen) commas for ";"
inline constexpr const char* PuntkommaInVraag = "puntkomma-in-deel";  // (with AantalDelen) a ";" inside a part
inline constexpr const char* Tabs = "tabs";                       // (with AantalDelen) tabs for ";"
inline constexpr const char* RegelAfgebroken = "regel-afgebroken";  // one question line broken over two
inline constexpr const char* LegeRij = "lege-rij";                // a spreadsheet's empty row: ";;;"
inline constexpr const char* Kopregel = "kopregel";               // a spreadsheet's header row
inline constexpr const char* Aanhalingstekens = "aanhalingstekens";  // LetOp: cells quoted by an export
inline constexpr const char* Nummering = "nummering";             // LetOp: "1.", "a)" before parts
inline constexpr const char* NummerVerraadt = "nummer-verraadt";  // LetOp: ... that gives the answer away
inline constexpr const char* SterVoorAntwoord = "ster-voor-antwoord";  // LetOp: "*" marking an answer
inline constexpr const char* GemengdeTekenset = "gemengde-tekenset";  // LetOp: UTF-8 and ANSI in one part
inline constexpr const char* VerminkteLetters = "verminkte-letters";  // LetOp: "GenÃ¨ve"
inline constexpr const char* LeegDeel = "leeg-deel";              // LetOp
inline constexpr const char* GoedAlsFout = "goed-als-fout";        // LetOp: right answer also a wrong one
inline constexpr const char* AlleenAccent = "alleen-accent";      // LetOp: right and wrong differ in an accent only
inline constexpr const char* DubbelFout = "dubbel-fout";           // LetOp: both wrong answers the same
inline constexpr const char* VraagNietLaatst = "vraag-niet-laatst";  // LetOp: question before part 4
inline constexpr const char* GeenCommentaar = "geen-commentaar";  // LetOp: blanks before "*"
inline constexpr const char* Spaties = "spaties";                 // LetOp: blanks around a part or name
inline constexpr const char* DubbeleVraag = "dubbele-vraag";      // LetOp: same question twice in a file
inline constexpr const char* VraagTeLang = "vraag-te-lang";       // LetOp: question does not fit its panel
inline constexpr const char* AntwoordTeBreed = "antwoord-te-breed";  // LetOp: answer wider than its label
inline constexpr const char* OordeelTeBreed = "oordeel-te-breed";  // LetOp: the verdict with the right answer
inline constexpr const char* Opsommingsteken = "opsommingsteken";  // LetOp: "•" of a list before the line
inline constexpr const char* Opsomming = "opsomming";             // LetOp/Fout: lines "* " of a Google Docs list
inline constexpr const char* VerlorenLetters = "verloren-letters";  // LetOp: "Gen?ve", a code page's loss
inline constexpr const char* DatumVoorBreuk = "datum-voor-breuk";  // LetOp: "1-feb" where "1/2" was meant
inline constexpr const char* AnderCommentaar = "ander-commentaar";  // "#" or "//" for a comment
inline constexpr const char* NogInvullen = "nog-invullen";        // LetOp: "...", "?", "nog invullen" left in
inline constexpr const char* Voorleesregel = "voorleesregel";     // LetOp: "* Voorlezen: spellen" not quite
inline constexpr const char* Nummerkolom = "nummerkolom";         // Fout: a spreadsheet's number column
inline constexpr const char* Raadtruc = "raadtruc";               // LetOp: the right answer found by its form (Raden.h)
inline constexpr const char* Getalvorm = "getalvorm";             // LetOp: ... by how its number is written
// Lines of a menu file.
inline constexpr const char* OnderwerpBovenCategorie = "onderwerp-boven-categorie";  // Fout
inline constexpr const char* LegeCategorie = "lege-categorienaam";  // LetOp: a line of blanks only
inline constexpr const char* DubbeleCategorie = "dubbele-categorie";  // LetOp
inline constexpr const char* OnderwerpZonderNaam = "onderwerp-zonder-naam";  // LetOp
inline constexpr const char* TitelTeBreed = "titel-te-breed";     // LetOp: "Categorie - Onderwerp"
inline constexpr const char* MenubalkTeVol = "menubalk-te-vol";   // LetOp: categories behind the bar's "»"
inline constexpr const char* NietGevonden = "niet-gevonden";      // Fout (with hints in the text)
// Fout: not found, for a known reason (instead of NietGevonden).
inline constexpr const char* DataVoorNaam = "data-voor-naam";     // "DATA\" before the name
inline constexpr const char* Omgewisseld = "naam-en-bestand-omgewisseld";
inline constexpr const char* OnzichtbaarTeken = "onzichtbaar-teken";  // a non-breaking space in a name
inline constexpr const char* DownloadNaam = "download-naam";      // "name (1).txt", "name.csv" in DATA
inline constexpr const char* AndereVersie = "andere-versie";      // LetOp: such a copy beside the file read
inline constexpr const char* KommaInMenu = "komma-in-menu";
inline constexpr const char* TweeOnderwerpen = "twee-onderwerpen";  // LetOp: a menu line naming two subjects
inline constexpr const char* Conflictkopie = "conflictkopie";     // a sync service's copy ("tafels-LAPTOP.txt")
inline constexpr const char* Werkbladnaam = "werkbladnaam";       // a spreadsheet download ("tafels - Blad1.csv")
inline constexpr const char* Opgemaakt = "opgemaakt";             // "tafels.docx", "tafels.rtf", "tafels.txt.rtf"
inline constexpr const char* MapDieper = "map-dieper";            // the file in a folder inside DATA
inline constexpr const char* NieuwerMenu = "nieuwer-menu";        // LetOp: a newer menu file in DATA       // a comma for the ";" of a subject
inline constexpr const char* MenuElders = "menu-elders";          // Fout: menu file misplaced or misnamed
inline constexpr const char* BuitenData = "buiten-data";          // Fout
inline constexpr const char* AndereSchrijfwijze = "andere-schrijfwijze";  // Info: found in other case/encoding
inline constexpr const char* Onleesbaar = "onleesbaar";           // Fout
inline constexpr const char* VraagInTweeOnderwerpen = "vraag-in-twee-onderwerpen";  // LetOp
inline constexpr const char* GeenOnderwerpen = "geen-onderwerpen";  // Fout: nothing to choose
inline constexpr const char* GeenDataMap = "geen-data-map";       // Fout
}  // namespace code

// Whether a text fits where the quiz window shows it. Texts are UTF-8, as the
// window decodes them.
class TekstMaat {
 public:
  enum class Plek {
    Titel,     // "Categorie - Onderwerp" above the question, one line
    Antwoord,  // an answer button, one line
    Vraag,     // the question panel, wrapped at words
  };
  virtual ~TekstMaat() = default;
  virtual bool Past(Plek plek, std::string_view utf8) const = 0;
  // The info line under the answers: one line, centred, cut off at both
  // ends when it is too wide. After a wrong answer it reads
  // "Niet goed, het moest zijn: " and the right answer. A measure that does
  // not know it lets every line pass, which leaves that check out.
  virtual bool PastInforegel(std::string_view /*utf8*/) const { return true; }
  // The window's menu bar, `breedte` pixels wide, holding `titels` in order
  // (shown literally, an "&" as an "&"): how many of them stand on it. When
  // they do not all fit, the bar shows a "»" button at its right end, which
  // takes room as well, and the titles that no longer fit are behind it. A
  // measure that does not know the menu bar lets them all stand, which
  // leaves that check out.
  virtual std::size_t OpMenubalk(const std::vector<std::string>& titels, int /*breedte*/) const {
    return titels.size();
  }
};

// The narrowest screen the checker reckons with: the quiz's window fills its
// width, so the menu bar is that wide.
inline constexpr int SchermBreedte = 1024;

// The verdict after a wrong answer, as the info line shows it before the
// right answer.
inline constexpr std::string_view OordeelFout = "Niet goed, het moest zijn: ";

// ---- Judging content in memory ---------------------------------------------

struct VragenOordeel {
  std::size_t vragen = 0;              // entries, as the program counts them
  std::vector<Bevinding> bevindingen;  // line findings in line order, then the file's
  // The questions of the entries, for comparing subjects with each other.
  struct Vraag {
    std::string vorm;   // as the child reads it: decoded, small letters, no blanks
    std::size_t regel;  // its line
    std::string regelTekst;
  };
  std::vector<Vraag> vraagTeksten;
};

// What the checks of single question lines came to, kept so that a file
// judged again after a small edit is judged again only on its changed lines
// (the Vragenmaker checks after every edit). What a line comes to on its own
// depends on its bytes and the TekstMaat alone, so use one memory with one
// TekstMaat. Findings that depend on other lines (duplicates, a question
// broken over two lines, the file's counts) are worked out anew every time.
class RegelGeheugen {
 public:
  RegelGeheugen();
  ~RegelGeheugen();
  RegelGeheugen(const RegelGeheugen&) = delete;
  RegelGeheugen& operator=(const RegelGeheugen&) = delete;

  // Forgets the lines no check has used since the previous call, so that the
  // memory holds about the lines of the files being judged and no more.
  void Opruimen();
  std::size_t Omvang() const;

  struct Regel;
  const Regel* Zoek(std::string_view regel);
  const Regel& Bewaar(std::string_view regel, Regel uitslag);

 private:
  struct Binnen;
  std::unique_ptr<Binnen> binnen_;
};

// Judges a question file's bytes exactly as the program reads them: a leading
// UTF-8 byte-order mark is no text, byte 26 ends the file and nothing after it
// is judged, a NUL is an ordinary byte. `maat` and `geheugen` may be null.
VragenOordeel BeoordeelVragen(std::string_view inhoud, const TekstMaat* maat = nullptr,
                              RegelGeheugen* geheugen = nullptr);

// What a VragenBron hands over for the question file a subject names.
struct BronBestand {
  enum class Staat { Gevonden, NietGevonden, BuitenData, Onleesbaar };
  Staat staat = Staat::NietGevonden;
  std::string naam;    // Gevonden: the name as found in DATA, which may differ from the one asked
  std::string inhoud;  // Gevonden: the file's bytes
  std::string fout;    // Onleesbaar: why, in Dutch
  // The names in the folder of DATA the file is or would be in, for hints
  // and for copies saved beside it under another name.
  std::vector<std::string> namen;
  // NietGevonden: the file under the asked name in a folder inside that
  // folder ("groep 5/tafels.txt").
  std::vector<std::string> dieper;
};

// Hands over the question file `bestand` (the hint + ".txt", bytes) as the
// program would find it in DATA.
using VragenBron = std::function<BronBestand(std::string_view bestand)>;

// The question files of the folder `dataMap`, found as the program finds them.
VragenBron MapBron(std::string dataMap, LeesFunctie lees = {});

struct OnderwerpVerslag {
  std::string naam;     // caption in the menu, the file's bytes
  std::string bestand;  // its question file: the hint + ".txt", the file's bytes
  std::size_t regel;    // line in the menu file
  bool gevonden = false;
  std::optional<std::size_t> vragen;  // number of questions, when the file could be read
  // About the subject (regel 0 or the menu line) and its question file (the
  // file's line numbers; its skipped lines have code LegeRegel/AantalDelen).
  std::vector<Bevinding> meldingen;
};

struct CategorieVerslag {
  std::string naam;  // the file's bytes
  std::size_t regel;
  std::vector<OnderwerpVerslag> onderwerpen;
};

struct MenuOordeel {
  std::vector<CategorieVerslag> categorieen;
  std::vector<Bevinding> bevindingen;  // about the menu's own lines and the menu as a whole
};

// Judges a menu file's bytes (a leading byte-order mark is no text, a NUL ends
// it) and every question file its subjects name, got from `bron`.
MenuOordeel BeoordeelMenu(std::string_view inhoud, const VragenBron& bron, const TekstMaat* maat = nullptr,
                          RegelGeheugen* geheugen = nullptr);

// ---- Files on disk (quiz-check) ------------------------------------------

enum class Soort { Vragen, Menu };

struct Verslag {
  std::string bestand;  // the name as given
  Soort soort;
  std::optional<std::string> fout;  // why the file could not be read at all
  std::string foutCode;             // with `fout`: niet-gevonden, menu-elders or onleesbaar
  VraagVoorraad vragen;             // question file: its entries
  std::string dataMap;              // menu file: where its question files are looked for
  std::vector<CategorieVerslag> categorieen;
  // Question file: every finding, lines in order, then the file's. Menu file:
  // the findings about the menu's own lines and the menu as a whole.
  std::vector<Bevinding> meldingen;
};

// True for the findings about lines the program passes over.
bool IsOvergeslagen(const Bevinding& b);

// A file whose base name is MENUS.TXT, in any case, is a menu file, and so is
// a copy of it under a download's name ("MENUS.TXT.txt", "menus (1).txt").
Soort BepaalSoort(std::string_view pad);

// Reads and judges one file. Never throws for a file that is missing,
// unreadable, binary or too large: `fout` says so. A menu file's question
// files are looked for in DATA beside the menu's folder. `lees` stands in for
// the system's read() in tests.
Verslag Controleer(const std::string& pad, const LeesFunctie& lees = {}, const TekstMaat* maat = nullptr);

struct Telling {
  std::size_t fouten = 0;
  std::size_t waarschuwingen = 0;
};
Telling Tel(const Verslag& verslag);

// "1 vraag", "3 vragen".
std::string Aantal(std::size_t n, std::string_view enkelvoud, std::string_view meervoud);

}  // namespace quiz::check
