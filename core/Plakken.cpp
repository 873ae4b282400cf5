#include "core/Plakken.h"

#include "core/Bestandsoort.h"
#include "core/Tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quiz {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::string Bijgesneden(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

bool IsRegeleinde(char c) { return c == '\r' || c == '\n'; }

// The two readers share their row and cell structure; they differ only in
// when a cell counts as quoted.
enum class Bron { Klembord, Csv };

// A quoted cell whose opening quote stands at `begin`: its text, and the
// position just past its closing quote. Nothing when the quote is not closed
// properly, or (on the clipboard) when no program would have quoted it.
struct Citaat {
  std::string tekst;
  std::size_t einde;
};
std::optional<Citaat> LeesCitaat(std::string_view t, std::size_t begin, char scheiding, Bron bron) {
  Citaat c;
  bool nodig = false;  // holds what makes a spreadsheet quote a cell
  std::size_t i = begin + 1;
  while (i < t.size()) {
    const char x = t[i];
    if (x != '"') {
      if (x == '\t' || IsRegeleinde(x)) nodig = true;
      c.tekst += x;
      ++i;
      continue;
    }
    if (i + 1 < t.size() && t[i + 1] == '"') {
      c.tekst += '"';
      nodig = true;
      i += 2;
      continue;
    }
    // A closing quote is followed by the separator, a line end or the end
    // (in a CSV file blanks may come between).
    std::size_t na = i + 1;
    if (bron == Bron::Csv) {
      while (na < t.size() && t[na] == ' ') ++na;
    }
    if (na < t.size() && t[na] != scheiding && !IsRegeleinde(t[na])) return std::nullopt;
    if (bron == Bron::Klembord && !nodig) return std::nullopt;
    c.einde = na;
    return c;
  }
  return std::nullopt;
}

// `los`, when given, is set when a cell began with a quote that did not
// quote it.
std::vector<TabelRij> LeesRijen(std::string_view t, char scheiding, Bron bron, std::size_t hoogstens = SIZE_MAX,
                                bool* los = nullptr) {
  std::vector<TabelRij> rijen;
  std::size_t i = 0;
  while (i < t.size() && rijen.size() < hoogstens) {
    TabelRij rij;
    while (true) {
      // One cell, starting at i.
      std::size_t begin = i;
      if (bron == Bron::Csv) {
        while (begin < t.size() && t[begin] == ' ') ++begin;
      }
      std::optional<Citaat> citaat;
      if (begin < t.size() && t[begin] == '"') {
        citaat = LeesCitaat(t, begin, scheiding, bron);
        if (!citaat && los) *los = true;
      }
      if (citaat) {
        rij.push_back(std::move(citaat->tekst));
        i = citaat->einde;
      } else {
        std::size_t e = i;
        while (e < t.size() && t[e] != scheiding && !IsRegeleinde(t[e])) ++e;
        rij.push_back(Bijgesneden(t.substr(i, e - i)));
        i = e;
      }
      if (i < t.size() && t[i] == scheiding) {
        ++i;
        continue;
      }
      break;
    }
    // At a line end (CR LF, LF or CR) or the end of the text.
    if (i < t.size() && t[i] == '\r') ++i;
    if (i < t.size() && t[i] == '\n') ++i;
    rijen.push_back(std::move(rij));
  }
  return rijen;
}

// UTF-16 code units as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16NaarUtf8(std::string_view bytes, bool grootEind) {
  std::string uit;
  uit.reserve(bytes.size());
  auto eenheid = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return grootEind ? (a << 8 | b) : (b << 8 | a);
  };
  auto voegToe = [&](char32_t c) {
    if (c < 0x80) {
      uit += static_cast<char>(c);
    } else if (c < 0x800) {
      uit += static_cast<char>(0xC0 | (c >> 6));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      uit += static_cast<char>(0xE0 | (c >> 12));
      uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      uit += static_cast<char>(0xF0 | (c >> 18));
      uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      uit += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t c = eenheid(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t d = eenheid(i + 2);
      if (d >= 0xDC00 && d <= 0xDFFF) {
        voegToe(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
        i += 2;
        continue;
      }
    }
    voegToe(c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c);
  }
  if (i < bytes.size()) voegToe(0xFFFD);  // an odd byte at the end
  return uit;
}

// A column title reduced to what counts: small letters, without the blanks
// and punctuation (". : - _ ( )") a title may carry.
std::string Kern(std::string_view cel) {
  std::string uit;
  for (const char c : KleineLetters(cel)) {
    if (c == ' ' || c == '\t' || c == '.' || c == ':' || c == '-' || c == '_' || c == '(' || c == ')') {
      continue;
    }
    uit += c;
  }
  // A no-break space (U+00A0) is a blank too.
  for (std::size_t p; (p = uit.find("\xC2\xA0")) != std::string::npos;) uit.erase(p, 2);
  return uit;
}

// Column titles, as Kern leaves them, without a number or letter after
// them: "Fout antwoord 1" and "Antwoord A" are "foutantwoord" and
// "antwoord" followed by "1" and "a".
constexpr std::array<std::string_view, 37> Kolomtitels = {
    "vraag", "vragen", "devraag", "vraagtekst", "vraagstelling", "opgave", "question",
    "goed", "goede", "goedantwoord", "goedeantwoord", "hetgoedeantwoord", "juist", "juiste",
    "juistantwoord", "juisteantwoord", "correct", "correcte", "correctantwoord", "correcteantwoord",
    "antwoord", "antwoorden", "answer", "rightanswer", "correctanswer",
    "fout", "foute", "foutantwoord", "fouteantwoord", "foutantwoorden", "fouteantwoorden", "onjuist",
    "onjuisteantwoord", "afleider", "wrong", "wronganswer", "keuze"};

// The question column's titles: alone enough to make a row a title row.
constexpr std::array<std::string_view, 7> Vraagtitels = {
    "vraag", "vragen", "devraag", "vraagtekst", "vraagstelling", "opgave", "question"};

bool InLijst(std::string_view kern, auto const& lijst) {
  if (std::find(lijst.begin(), lijst.end(), kern) != lijst.end()) return true;
  // A number 1 to 3 or letter a to d after the title.
  if (kern.size() > 1) {
    const char laatste = kern.back();
    if ((laatste >= '1' && laatste <= '3') || (laatste >= 'a' && laatste <= 'd')) {
      const std::string_view stam = kern.substr(0, kern.size() - 1);
      return std::find(lijst.begin(), lijst.end(), stam) != lijst.end();
    }
  }
  return false;
}

void Opsomming(std::string& uit, const std::vector<std::string>& delen) {
  for (std::size_t i = 0; i < delen.size(); ++i) {
    if (i > 0) uit += i + 1 == delen.size() ? " en " : ", ";
    uit += delen[i];
  }
}

}  // namespace

std::vector<TabelRij> LeesKlembord(std::string_view tekst) { return LeesRijen(tekst, '\t', Bron::Klembord); }

char RaadCsvScheiding(std::string_view tekst) {
  const std::size_t begin = tekst.find_first_not_of("\r\n");
  if (begin == std::string_view::npos) return ',';
  // A semicolon file may hold unquoted commas (1,5), a comma file quotes
  // its commas and seldom holds a semicolon. A separator that leaves a
  // quote unclosed is only taken when no other one splits the row cleanly.
  std::optional<char> eerste;
  for (const char scheiding : {'\t', ';', ','}) {
    bool los = false;
    if (LeesRijen(tekst.substr(begin), scheiding, Bron::Csv, 1, &los).front().size() < 2) continue;
    if (!los) return scheiding;
    if (!eerste) eerste = scheiding;
  }
  return eerste.value_or(',');
}

std::vector<TabelRij> LeesCsv(std::string_view tekst, char scheiding) {
  return LeesRijen(tekst, scheiding, Bron::Csv);
}

std::optional<std::string> CsvTekst(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16NaarUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16NaarUtf8(bytes.substr(2), true);
  switch (BepaalBestandsoort(bytes)) {
    case Bestandsoort::Tekst:
      break;
    case Bestandsoort::Utf16: {
      // Without a byte-order mark: Latin text has its NULs in the high
      // byte, which comes first in big-endian.
      std::size_t even = 0;
      for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 4096); i += 2) even += bytes[i] == '\0';
      return Utf16NaarUtf8(bytes, even * 4 >= std::min<std::size_t>(bytes.size(), 4096));
    }
    default:
      return std::nullopt;
  }
  if (bytes.starts_with(Bom)) bytes.remove_prefix(Bom.size());
  return NaarUtf8(bytes);
}

bool IsKolomtitel(std::string_view cel) {
  const std::string kern = Kern(cel);
  return !kern.empty() && InLijst(kern, Kolomtitels);
}

VraagInvoer VraagRijen(const std::vector<TabelRij>& tabel) {
  VraagInvoer uit;
  auto heeftTekst = [](const TabelRij& rij) {
    return std::any_of(rij.begin(), rij.end(), [](const std::string& c) { return !c.empty(); });
  };
  bool eerste = true;
  for (std::size_t r = 0; r < tabel.size(); ++r) {
    const TabelRij& rij = tabel[r];
    const std::size_t nummer = r + 1;
    if (!heeftTekst(rij)) continue;
    if (eerste) {
      eerste = false;
      const std::size_t titels = static_cast<std::size_t>(
          std::count_if(rij.begin(), rij.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(rij.size(), 4)),
                        [](const std::string& c) { return IsKolomtitel(c); }));
      if ((!rij.empty() && InLijst(Kern(rij[0]), Vraagtitels)) || titels >= 2) {
        uit.kopregel = nummer;
        continue;
      }
    }
    if (rij.empty() || rij[0].empty()) {
      uit.zonderVraag.push_back(nummer);
      continue;
    }
    if (rij.size() > 1 && rij[1].starts_with('*')) {
      uit.sterAntwoord.push_back(nummer);
      continue;
    }
    for (std::size_t k = rij.size(); k > 0; --k) {
      if (!rij[k - 1].empty()) {
        uit.kolommen = std::max(uit.kolommen, k);
        break;
      }
    }
    TabelRij vier(rij.begin(), rij.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(rij.size(), 4)));
    vier.resize(4);
    bool regeleinde = false, puntkomma = false;
    for (std::string& cel : vier) {
      std::string schoon;
      for (std::size_t i = 0; i < cel.size(); ++i) {
        if (static_cast<unsigned char>(cel[i]) >= 0x20) {
          puntkomma = puntkomma || cel[i] == ';';
          schoon += cel[i];
          continue;
        }
        regeleinde = true;
        if (cel[i] == '\r' && i + 1 < cel.size() && cel[i + 1] == '\n') ++i;
        schoon += ' ';
      }
      cel = std::move(schoon);
    }
    if (regeleinde) uit.regeleinde.push_back(nummer);
    if (puntkomma) uit.puntkomma.push_back(nummer);
    uit.rijen.push_back(std::move(vier));
    uit.nummers.push_back(nummer);
  }
  return uit;
}

std::optional<std::string> EneCel(std::string_view klembord) {
  const std::vector<TabelRij> rijen = LeesKlembord(klembord);
  std::string cel;
  bool los = false;  // raw text, not a cell LeesKlembord read
  if (rijen.size() == 1 && rijen[0].size() == 1) {
    cel = rijen[0][0];
  } else if (klembord.find('\t') == std::string_view::npos && !klembord.empty() && klembord.back() != '\n' &&
             klembord.back() != '\r') {
    // No row ends here, and a spreadsheet ends every row it copies: the
    // line ends belong to the one cell's own text.
    cel = std::string(klembord);
    los = true;
  } else {
    return std::nullopt;
  }
  // As VraagRijen makes them: every line end (CR LF counts once) or other
  // control character a blank; around raw text, as around a cell that
  // LeesKlembord reads unquoted, blanks are dropped.
  std::string uit;
  for (std::size_t i = 0; i < cel.size(); ++i) {
    if (static_cast<unsigned char>(cel[i]) >= 0x20) {
      uit += cel[i];
      continue;
    }
    if (cel[i] == '\r' && i + 1 < cel.size() && cel[i + 1] == '\n') ++i;
    uit += ' ';
  }
  if (!los) return uit;
  const auto begin = uit.find_first_not_of(' ');
  if (begin == std::string::npos) return std::string();
  return uit.substr(begin, uit.find_last_not_of(' ') + 1 - begin);
}

void VervangPuntkomma(VraagInvoer& invoer) {
  for (TabelRij& rij : invoer.rijen) {
    for (std::string& cel : rij) std::replace(cel.begin(), cel.end(), ';', ',');
  }
  invoer.puntkommaVervangen = !invoer.puntkomma.empty();
}

std::string Rijen(const std::vector<std::size_t>& nummers, bool geplakt) {
  constexpr std::size_t Getoond = 10;
  std::string uit = nummers.size() == 1 ? (geplakt ? "geplakte rij " : "rij ") : (geplakt ? "geplakte rijen " : "rijen ");
  std::vector<std::string> delen;
  for (std::size_t i = 0; i < std::min(nummers.size(), Getoond); ++i) delen.push_back(std::to_string(nummers[i]));
  if (nummers.size() > Getoond) delen.push_back(std::to_string(nummers.size() - Getoond) + " andere");
  Opsomming(uit, delen);
  return uit;
}

std::string KolomLetter(std::size_t kolom) {
  std::string uit;
  for (std::size_t n = kolom + 1; n > 0; n = (n - 1) / 26) uit.insert(uit.begin(), static_cast<char>('A' + (n - 1) % 26));
  return uit;
}

std::string Verslag(const VraagInvoer& invoer, bool geplakt) {
  std::string uit;
  auto zin = [&](std::string z) {
    z[0] = static_cast<char>(z[0] - 'a' + 'A');
    uit += z;
    uit += '\n';
  };
  auto overgeslagen = [&](const std::vector<std::size_t>& rijen, std::string_view waarom) {
    if (rijen.empty()) return;
    zin(Rijen(rijen, geplakt) + (rijen.size() == 1 ? " is" : " zijn") + " overgeslagen: " + std::string(waarom) + ".");
  };
  if (invoer.kopregel) {
    overgeslagen({*invoer.kopregel}, "dat is een kopregel met de namen van de kolommen");
  }
  overgeslagen(invoer.zonderVraag, "er staat geen vraag in de eerste kolom");
  overgeslagen(invoer.sterAntwoord, "het goede antwoord begint met * (dan wordt de regel commentaar)");
  if (invoer.kolommen > 4) {
    const std::string laatste = KolomLetter(invoer.kolommen - 1);
    zin((invoer.kolommen == 5   ? std::string("kolom E is")
         : invoer.kolommen == 6 ? std::string("kolommen E en F zijn")
                                : "kolommen E tot en met " + laatste + " zijn") +
        " niet gebruikt: een vraag staat in kolom A tot en met D (vraag, goed antwoord, fout antwoord 1 en 2).");
  }
  if (!invoer.regeleinde.empty()) {
    zin(Rijen(invoer.regeleinde, geplakt) + ": een regeleinde of tab in een cel is een spatie geworden.");
  }
  if (invoer.puntkommaVervangen) {
    zin(Rijen(invoer.puntkomma, geplakt) + ": een puntkomma (;) is een komma geworden.");
  }
  if (!uit.empty()) uit.pop_back();
  return uit;
}

}  // namespace quiz
