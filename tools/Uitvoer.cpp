#include "tools/Uitvoer.h"

#include "core/Tekst.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace quiz::check {

const char* Voorvoegsel(Ernst ernst) {
  switch (ernst) {
    case Ernst::Fout:
      return "Fout: ";
    case Ernst::LetOp:
      return "Let op: ";
    case Ernst::Info:
      break;
  }
  return "";
}

namespace {

// ---- Text ---------------------------------------------------------------

// A name from a file, decoded and in quotes, so that blanks around it show.
std::string Naam(std::string_view bytes) { return '"' + NaarUtf8(bytes) + '"'; }

// A line as the teacher sees it in an editor, shortened when long; tabs and
// other control bytes show as a blank.
std::string Regeltekst(std::string_view bytes) {
  constexpr std::size_t Langst = 70;
  std::string utf8 = NaarUtf8(bytes);
  for (char& c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  std::size_t tekens = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (++tekens > Langst - 3) return utf8.substr(0, i) + "...";
  }
  return utf8;
}

// The findings in order: those about a line under that line (shown once),
// then those about the file as a whole. `bestand` names the file the line
// numbers belong to, when that is not the file in the heading.
void SchrijfMeldingen(std::ostream& uit, std::string_view inspringing, const std::vector<Melding>& meldingen,
                      std::string_view bestand = {}) {
  for (const Melding& m : meldingen) {
    if (m.regel == 0 && m.ernst == Ernst::Info) uit << inspringing << m.tekst << '\n';
  }
  std::size_t vorige = 0;
  for (const Melding& m : meldingen) {
    if (m.regel == 0) continue;
    if (m.code == code::LegeRegel) {
      uit << inspringing << "Regel " << m.regel << bestand << ": lege regel; het programma slaat hem over (dat geeft niet).\n";
      continue;
    }
    if (m.code == code::LegeRij) {
      uit << inspringing << "Regel " << m.regel << bestand
          << ": alleen puntkomma's (een lege rij uit een spreadsheet); het programma slaat hem over (dat geeft "
             "niet).\n";
      continue;
    }
    if (m.regel != vorige) {
      uit << inspringing << "Regel " << m.regel << bestand << ": " << Regeltekst(m.regelTekst) << '\n';
      vorige = m.regel;
    }
    uit << inspringing << "  " << Voorvoegsel(m.ernst) << m.tekst << '\n';
  }
  for (const Melding& m : meldingen) {
    if (m.regel == 0 && m.ernst != Ernst::Info) uit << inspringing << Voorvoegsel(m.ernst) << m.tekst << '\n';
  }
}

// The menu's findings about line `regel`, under the category or subject of
// that line; `getoond` notes them.
void SchrijfMenuRegel(std::ostream& uit, std::string_view inspringing, const Verslag& v, std::size_t regel,
                      std::vector<bool>& getoond) {
  for (std::size_t i = 0; i < v.meldingen.size(); ++i) {
    const Melding& m = v.meldingen[i];
    if (m.regel != regel || getoond[i]) continue;
    uit << inspringing << Voorvoegsel(m.ernst) << m.tekst << '\n';
    getoond[i] = true;
  }
}

void SchrijfMenu(std::ostream& uit, const Verslag& v) {
  uit << "  Vragenbestanden worden gezocht in: " << NaarUtf8(v.dataMap) << '\n';
  std::vector<bool> getoond(v.meldingen.size(), false);
  for (const CategorieVerslag& c : v.categorieen) {
    uit << "  Categorie " << Naam(c.naam) << " (regel " << c.regel << ')';
    if (c.onderwerpen.empty()) uit << ": geen onderwerpen; staat in de menubalk als los menu-item";
    uit << '\n';
    SchrijfMenuRegel(uit, "    ", v, c.regel, getoond);
    for (const OnderwerpVerslag& o : c.onderwerpen) {
      uit << "    Onderwerp " << Naam(o.naam) << " (regel " << o.regel << "): " << NaarUtf8(o.bestand);
      if (o.vragen) uit << ", " << Aantal(*o.vragen, "vraag", "vragen");
      uit << '\n';
      SchrijfMenuRegel(uit, "      ", v, o.regel, getoond);
      SchrijfMeldingen(uit, "      ", o.meldingen, " van " + NaarUtf8(o.bestand));
    }
  }
  // What belongs to no category or subject: comments that are none, subjects
  // above the first category, the menu as a whole.
  std::vector<Melding> rest;
  for (std::size_t i = 0; i < v.meldingen.size(); ++i) {
    if (!getoond[i]) rest.push_back(v.meldingen[i]);
  }
  SchrijfMeldingen(uit, "  ", rest, " van het menu");
}

std::string Conclusie(const Telling& t) {
  const std::string waarschuwingen = Aantal(t.waarschuwingen, "waarschuwing", "waarschuwingen");
  if (t.fouten > 0) {
    return "niet in orde (" + Aantal(t.fouten, "fout", "fouten") +
           (t.waarschuwingen > 0 ? ", " + waarschuwingen : std::string()) + ").";
  }
  return t.waarschuwingen > 0 ? "bruikbaar (" + waarschuwingen + ")." : "in orde.";
}

// ---- JSON ---------------------------------------------------------------

// Writes JSON values; commas between the members of a list or object are put
// in by itself. Texts are decoded to UTF-8 and escaped.
class JsonSchrijver {
 public:
  explicit JsonSchrijver(std::ostream& uit) : uit_(uit) {}

  void BeginObject() { Begin('{'); }
  void EindObject() { Eind('}'); }
  void BeginLijst() { Begin('['); }
  void EindLijst() { Eind(']'); }
  void Sleutel(std::string_view naam) {
    Waarde();
    SchrijfTekst(naam);
    uit_ << ':';
    naSleutel_ = true;
  }
  void Tekst(std::string_view bytes) {
    Waarde();
    SchrijfTekst(NaarUtf8(bytes));
  }
  void Getal(std::size_t n) {
    Waarde();
    uit_ << n;
  }
  void Waarheid(bool b) {
    Waarde();
    uit_ << (b ? "true" : "false");
  }
  void Niets() {
    Waarde();
    uit_ << "null";
  }

 private:
  // Before every value and every key: a comma unless it is the first member
  // or the value of the key just written.
  void Waarde() {
    if (naSleutel_) {
      naSleutel_ = false;
    } else if (!eerste_.empty()) {
      if (!eerste_.back()) uit_ << ',';
      eerste_.back() = false;
    }
  }
  void Begin(char c) {
    Waarde();
    uit_ << c;
    eerste_.push_back(true);
  }
  void Eind(char c) {
    eerste_.pop_back();
    uit_ << c;
  }
  void SchrijfTekst(std::string_view utf8) {
    uit_ << '"';
    for (const char c : utf8) {
      if (c == '"' || c == '\\') {
        uit_ << '\\' << c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        char code[8];
        std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
        uit_ << code;
      } else {
        uit_ << c;
      }
    }
    uit_ << '"';
  }

  std::ostream& uit_;
  std::vector<bool> eerste_;  // per open list or object: nothing in it yet
  bool naSleutel_ = false;
};

// Every finding of the list but the skipped lines of the file in the heading
// (those are under "overgeslagen"), with its code and line.
void SchrijfMeldingen(JsonSchrijver& j, const std::vector<Melding>& meldingen, bool zonderOvergeslagen) {
  j.Sleutel("meldingen");
  j.BeginLijst();
  for (const Melding& m : meldingen) {
    if (zonderOvergeslagen && IsOvergeslagen(m)) continue;
    j.BeginObject();
    j.Sleutel("ernst");
    j.Tekst(m.ernst == Ernst::Fout ? "fout" : m.ernst == Ernst::LetOp ? "waarschuwing" : "info");
    j.Sleutel("tekst");
    j.Tekst(m.tekst);
    j.Sleutel("code");
    j.Tekst(m.code);
    if (m.regel > 0) {
      j.Sleutel("regel");
      j.Getal(m.regel);
    }
    j.EindObject();
  }
  j.EindLijst();
}

void SchrijfVragen(JsonSchrijver& j, const VraagVoorraad& vragen) {
  j.Sleutel("vragen");
  j.BeginLijst();
  for (std::size_t i = 0; i < vragen.Aantal(); ++i) {
    j.BeginObject();
    j.Sleutel("goed");
    j.Tekst(vragen.GoedAntwoord(i));
    j.Sleutel("fout1");
    j.Tekst(vragen.FoutAntwoord1(i));
    j.Sleutel("fout2");
    j.Tekst(vragen.FoutAntwoord2(i));
    j.Sleutel("vraag");
    j.Tekst(vragen.Vraag(i));
    j.EindObject();
  }
  j.EindLijst();
}

void SchrijfCategorieen(JsonSchrijver& j, const std::vector<CategorieVerslag>& categorieen) {
  j.Sleutel("categorieen");
  j.BeginLijst();
  for (const CategorieVerslag& c : categorieen) {
    j.BeginObject();
    j.Sleutel("naam");
    j.Tekst(c.naam);
    j.Sleutel("onderwerpen");
    j.BeginLijst();
    for (const OnderwerpVerslag& o : c.onderwerpen) {
      j.BeginObject();
      j.Sleutel("naam");
      j.Tekst(o.naam);
      j.Sleutel("bestand");
      j.Tekst(o.bestand);
      j.Sleutel("gevonden");
      j.Waarheid(o.gevonden);
      j.Sleutel("vragen");
      if (o.vragen) {
        j.Getal(*o.vragen);
      } else {
        j.Niets();
      }
      SchrijfMeldingen(j, o.meldingen, false);
      j.EindObject();
    }
    j.EindLijst();
    j.EindObject();
  }
  j.EindLijst();
}

}  // namespace

void SchrijfTekst(std::ostream& uit, const Verslag& v) {
  const bool menu = v.soort == Soort::Menu;
  uit << NaarUtf8(v.bestand) << (menu ? " (menubestand)\n" : " (vragenbestand)\n");
  if (v.fout) {
    uit << "  Fout: " << *v.fout << '\n';
  } else if (menu) {
    SchrijfMenu(uit, v);
  } else {
    uit << "  " << Aantal(v.vragen.Aantal(), "vraag", "vragen") << '\n';
  }
  if (!menu) SchrijfMeldingen(uit, "  ", v.meldingen);
  uit << "  Conclusie: " << Conclusie(Tel(v)) << '\n';
}

void SchrijfJson(std::ostream& uit, const Verslag& v) {
  JsonSchrijver j(uit);
  j.BeginObject();
  j.Sleutel("bestand");
  j.Tekst(v.bestand);
  j.Sleutel("soort");
  j.Tekst(v.soort == Soort::Menu ? "menu" : "vragen");
  if (v.fout) {
    j.Sleutel("fout");
    j.Tekst(*v.fout);
    j.Sleutel("foutcode");
    j.Tekst(v.foutCode);
  }
  if (v.soort == Soort::Menu) {
    SchrijfCategorieen(j, v.categorieen);
  } else {
    SchrijfVragen(j, v.vragen);
  }
  j.Sleutel("overgeslagen");
  j.BeginLijst();
  for (const Melding& m : v.meldingen) {
    if (!IsOvergeslagen(m)) continue;
    j.BeginObject();
    j.Sleutel("regel");
    j.Getal(m.regel);
    j.Sleutel("reden");
    j.Tekst(m.tekst);
    j.Sleutel("code");
    j.Tekst(m.code);
    j.EindObject();
  }
  j.EindLijst();
  SchrijfMeldingen(j, v.meldingen, true);
  j.EindObject();
}

}  // namespace quiz::check
