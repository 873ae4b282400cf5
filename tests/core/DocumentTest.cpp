// The Vragenmaker's document: files come back byte for byte, edits touch
// only their own lines, and every edit has an exact inverse.
#include "core/Document.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

namespace quiz {
namespace {

namespace fs = std::filesystem;

struct OddFile {
  std::string naam;
  std::string bytes;
};
void PrintTo(const OddFile& f, std::ostream* os) { *os << f.naam; }

const std::vector<OddFile>& OddFiles() {
  static const std::vector<OddFile> files = {
      {"empty", ""},
      {"crlf", "g;f1;f2;v\r\n* note\r\n\r\nh;f1;f2;w\r\n"},
      {"lf", "g;f1;f2;v\nh;f1;f2;w\n"},
      {"cr_alone", "g;f1;f2;v\rh;f1;f2;w\r"},
      {"mixed_ends", "a;b;c;d\r\ne;f;g;h\ni;j;k;l\rm;n;o;p"},
      {"lf_cr_is_two_ends", "a;b;c;d\n\re;f;g;h\n\r"},
      {"no_final_end", "g;f1;f2;v\r\nh;f1;f2;w"},
      {"only_line_ends", "\r\n\r\n\n"},
      {"bom", "\xEF\xBB\xBFg;f1;f2;v\r\n"},
      {"bom_comment", "\xEF\xBB\xBF* kop\r\ng;f1;f2;v\r\n"},
      {"windows_1252", "caf\xE9;th\xE9;\x80;wat drink je?\r\n\x93quote\x94;b;c;d\r\n"},
      {"utf8", "caf\xC3\xA9;th\xC3\xA9;\xE2\x82\xAC;wat?\r\n"},
      {"invalid_utf8_mixed", "caf\xC3\xA9;x;y;z\r\nth\xE9;x;y;z\r\n"},
      {"end_mark_after_last", "g;f1;f2;v\r\n\x1A"},
      {"end_mark_mid_file", "g;f1;f2;v\r\nh;f\x1A;rest\r\nmore\r\n"},
      {"nul_byte", std::string("Cat\r\nSub;file\r\n\0after\r\n", 22)},
      {"binary", std::string("\x00\x01\xFF\xFE\r\x1A\n\x80\x9D", 9)},
      {"utf16_bom", std::string("\xFF\xFEg\0;\0", 6)},
      {"long_line", std::string(100000, 'x') + ";b;c;d\r\n"},
      {"separators_only", ";;;;\r\n;\r\n"},
  };
  return files;
}

// The sample content of the repository and the fuzzers' seed files (odd line
// ends, end marks, BOMs, Windows-1252), read from the source tree.
std::vector<OddFile> SampleFiles() {
  std::vector<OddFile> files;
  for (const char* map : {"DATA", "MENUS", "fuzz/zaad/vragen", "fuzz/zaad/menu", "fuzz/zaad/splits"}) {
    for (const auto& e : fs::directory_iterator(fs::path(QUIZ_BRON) / map)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      files.push_back({(fs::path(map).filename() / e.path().filename()).string(), s.str()});
    }
  }
  return files;
}

class RoundTrip : public testing::TestWithParam<OddFile> {};

TEST_P(RoundTrip, UnchangedDocumentSavesTheSameBytes) {
  for (DocumentSoort soort : {DocumentSoort::Vragen, DocumentSoort::Menu}) {
    const Document d = Document::Lees(GetParam().bytes, soort);
    EXPECT_EQ(d.Bytes(), GetParam().bytes);
  }
}

// Editing one line changes exactly that line's bytes: the lines before and
// after it, their ends, a byte-order mark and what follows an end mark stay.
TEST_P(RoundTrip, EditedLineIsTheOnlyDifference) {
  const std::string& orig = GetParam().bytes;
  const Document d0 = Document::Lees(orig, DocumentSoort::Vragen);
  for (std::size_t k = 0; k < d0.Aantal(); ++k) {
    Document d = d0;
    d.ZetBytes(d.Regel(k).Id, "NIEUW");
    const std::string uit = d.Bytes();
    // Where line k starts in the original: everything before it, then the
    // new bytes, then everything after its old bytes.
    std::size_t begin = orig.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t i = 0; i < k; ++i) begin += d0.Regel(i).Bytes.size() + d0.Regel(i).Einde.size();
    const std::string verwacht = orig.substr(0, begin) + "NIEUW" +
                                 orig.substr(begin + d0.Regel(k).Bytes.size());
    EXPECT_EQ(uit, verwacht) << "line " << k;
  }
}

// Any edits undone in reverse order give back the file's exact bytes.
TEST_P(RoundTrip, EditsUndoneGiveBackTheFile) {
  Document d = Document::Lees(GetParam().bytes, DocumentSoort::Vragen);
  std::vector<std::function<void()>> terug;
  if (d.Aantal() > 0) {
    const DocRegel oud = d.ZetBytes(d.Regel(0).Id, "x;y;z;w");
    terug.push_back([&d, oud] { d.Herstel(oud); });
  }
  const DocRegel nieuw = d.NieuweRegel("n;n;n;n");
  d.VoegIn(d.Aantal(), nieuw);
  terug.push_back([&d, id = nieuw.Id] { d.Verwijder(id); });
  const DocRegel begin = d.NieuweRegel("b;b;b;b");
  d.VoegIn(0, begin);
  terug.push_back([&d, id = begin.Id] { d.Verwijder(id); });
  if (d.Aantal() > 2) {
    const std::uint64_t id = d.Regel(1).Id;
    d.Verplaats(id, d.Aantal() - 1);
    terug.push_back([&d, id] { d.Verplaats(id, 1); });
    auto [pos, weg] = d.Verwijder(d.Regel(2).Id);
    terug.push_back([&d, pos, weg] { d.VoegIn(pos, weg); });
  }
  const Codering voor = d.Coderingswijze();
  const std::vector<DocRegel> omgezet = d.WordUtf8();
  terug.push_back([&d, voor, omgezet] {
    d.ZetCodering(voor);
    for (const DocRegel& r : omgezet) d.Herstel(r);
  });
  for (auto it = terug.rbegin(); it != terug.rend(); ++it) (*it)();
  EXPECT_EQ(d.Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(OddFiles, RoundTrip, testing::ValuesIn(OddFiles()),
                         [](const auto& p) { return std::string(p.param.naam); });
INSTANTIATE_TEST_SUITE_P(SampleContent, RoundTrip, testing::ValuesIn(SampleFiles()),
                         [](const auto& p) {
                           std::string n = p.param.naam;
                           for (char& c : n) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return n;
                         });

struct EditCase {
  const char* naam;
  std::string voor;
  std::function<void(Document&)> bewerk;
  std::string na;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.naam; }

class Edits : public testing::TestWithParam<EditCase> {};

// Where new lines get their line ends, and the last line's end.
TEST_P(Edits, GiveTheseBytes) {
  Document d = Document::Lees(GetParam().voor, DocumentSoort::Vragen);
  GetParam().bewerk(d);
  EXPECT_EQ(d.Bytes(), GetParam().na);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Edits,
    testing::Values(
        EditCase{"append_after_final_end", "a\r\nb\r\n",
                 [](Document& d) { d.VoegIn(2, d.NieuweRegel("c")); }, "a\r\nb\r\nc\r\n"},
        EditCase{"append_without_final_end", "a\r\nb",
                 [](Document& d) { d.VoegIn(2, d.NieuweRegel("c")); }, "a\r\nb\r\nc"},
        EditCase{"append_uses_the_usual_end", "a\nb\nc\r\n",
                 [](Document& d) { d.VoegIn(1, d.NieuweRegel("x")); }, "a\nx\nb\nc\r\n"},
        // A tie between LF and CR LF goes to CR LF, whichever comes first.
        EditCase{"tie_lf_first", "a\nb\r\n", [](Document& d) { d.VoegIn(2, d.NieuweRegel("c")); },
                 "a\nb\r\nc\r\n"},
        EditCase{"tie_crlf_first", "a\r\nb\n", [](Document& d) { d.VoegIn(2, d.NieuweRegel("c")); },
                 "a\r\nb\nc\r\n"},
        EditCase{"cr_alone_most_common", "a\rb\rc\r\n", [](Document& d) { d.VoegIn(3, d.NieuweRegel("x")); },
                 "a\rb\rc\r\nx\r"},
        EditCase{"to_empty_file", "", [](Document& d) { d.VoegIn(0, d.NieuweRegel("x")); },
                 "x\r\n"},
        EditCase{"remove_last_without_end", "a\r\nb",
                 [](Document& d) { d.Verwijder(d.Regel(1).Id); }, "a"},
        EditCase{"move_last_up", "a\r\nb",
                 [](Document& d) { d.Verplaats(d.Regel(1).Id, 0); }, "b\r\na"},
        EditCase{"before_end_mark", "a\r\n\x1Ajunk",
                 [](Document& d) { d.VoegIn(1, d.NieuweRegel("b")); }, "a\r\nb\r\n\x1Ajunk"},
        EditCase{"bom_stays_before_first_line", "\xEF\xBB\xBF" "a\n",
                 [](Document& d) { d.VoegIn(0, d.NieuweRegel("z")); }, "\xEF\xBB\xBFz\na\n"},
        EditCase{"utf8_conversion", "caf\xE9\r\nplain\r\n", [](Document& d) { d.WordUtf8(); },
                 "caf\xC3\xA9\r\nplain\r\n"}),
    [](const auto& p) { return std::string(p.param.naam); });

struct CodeerCase {
  const char* naam;
  std::string bestand;
  std::string tekst;
  std::optional<std::string> bytes;
};
void PrintTo(const CodeerCase& c, std::ostream* os) { *os << c.naam; }

class Codeer : public testing::TestWithParam<CodeerCase> {};

// A typed text is written in the file's own encoding, or refused when that
// encoding cannot hold it (or the quiz would show it otherwise).
TEST_P(Codeer, TextInTheFilesEncoding) {
  const Document d = Document::Lees(GetParam().bestand, DocumentSoort::Vragen);
  EXPECT_EQ(d.Codeer(GetParam().tekst), GetParam().bytes);
  if (GetParam().bytes) {
    EXPECT_EQ(Document::Toon(*GetParam().bytes), GetParam().tekst);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Codeer,
    testing::Values(
        CodeerCase{"ascii_file_latin", "a;b;c;d\r\n", "caf\xC3\xA9", "caf\xE9"},
        CodeerCase{"cp1252_euro", "caf\xE9\r\n", "\xE2\x82\xAC 5", "\x80 5"},
        CodeerCase{"cp1252_cannot_hold_greek", "caf\xE9\r\n", "\xCE\xA9", std::nullopt},
        CodeerCase{"cp1252_cannot_hold_emoji", "a\r\n", "\xF0\x9F\x98\x80", std::nullopt},
        // "Ã©" in Windows-1252 is the UTF-8 of "é": the quiz would show "é".
        CodeerCase{"cp1252_bytes_that_read_as_utf8", "a\r\n", "\xC3\x83\xC2\xA9", std::nullopt},
        CodeerCase{"utf8_file_keeps_utf8", "caf\xC3\xA9\r\n", "\xCE\xA9", "\xCE\xA9"},
        CodeerCase{"bom_file_is_utf8", "\xEF\xBB\xBF" "a\r\n", "\xC3\xA9", "\xC3\xA9"}),
    [](const auto& p) { return std::string(p.param.naam); });

struct BezwaarCase {
  const char* naam;
  std::string tekst;
  bool eerste;
  bool bezwaar;
};
void PrintTo(const BezwaarCase& c, std::ostream* os) { *os << c.naam; }
class Bezwaar : public testing::TestWithParam<BezwaarCase> {};

// Texts that would break a line's fields, or turn it into a comment.
TEST_P(Bezwaar, FieldTextThatCannotStand) {
  EXPECT_EQ(VeldBezwaar(GetParam().tekst, GetParam().eerste).has_value(), GetParam().bezwaar);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Bezwaar,
    testing::Values(BezwaarCase{"plain", "Hoeveel is 3 x 4?", true, false},
                    BezwaarCase{"separator", "a;b", false, true},
                    BezwaarCase{"line_feed", "a\nb", false, true},
                    BezwaarCase{"end_mark", "a\x1A", false, true},
                    BezwaarCase{"star_first_field", "*5", true, true},
                    BezwaarCase{"star_other_field", "*5", false, false},
                    BezwaarCase{"star_inside", "5*5", true, false}),
    [](const auto& p) { return std::string(p.param.naam); });

}  // namespace
}  // namespace quiz
