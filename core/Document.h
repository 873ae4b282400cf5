// A question file or menu file as the Vragenmaker edits it: every line keeps
// its exact bytes and its own line end, so that a file saves byte for byte
// the same and only the lines that were edited change. Plain C++, no Qt; the
// window's table and tree are thin adapters over this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// How the file's characters are written. A file of plain ASCII counts as
// Windows-1252, the code page that both the quiz and older copies read.
enum class Codering { Windows1252, Utf8 };

enum class DocumentSoort { Vragen, Menu };

// One line of the file: its bytes without the line end, and the line end it
// had ("\r\n", "\r", "\n", or empty for a line added here, which gets the
// file's usual line end when saved).
struct DocRegel {
  std::uint64_t Id = 0;  // stable for the life of the document, never reused
  std::string Bytes;
  std::string Einde;
  bool Gewijzigd = false;  // edited since the file was read
  bool operator==(const DocRegel&) const = default;
};

class Document {
 public:
  // A new, empty file (UTF-8 when `codering` says so, CR LF line ends).
  explicit Document(DocumentSoort soort = DocumentSoort::Vragen,
                    Codering codering = Codering::Windows1252);

  // The document of a file's bytes. Lines are cut as the quiz reads them (CR
  // LF, CR alone, LF alone); the end mark of the format (byte 26 for a
  // question file, NUL for a menu file) and everything after it is kept
  // apart, unread and unchanged, and so is a UTF-8 byte-order mark.
  static Document Lees(std::string inhoud, DocumentSoort soort);

  // The file's bytes as they are to be written.
  std::string Bytes() const;
  // The bytes the file had when it was read or last saved.
  const std::string& Origineel() const { return origineel_; }
  // Call after a successful save: the current bytes become the original.
  void Opgeslagen();

  DocumentSoort Soort() const { return soort_; }
  Codering Coderingswijze() const { return codering_; }
  bool HeeftBom() const { return !bom_.empty(); }
  // The line end that new lines get: the most common one of the file.
  const std::string& GewoneEinde() const { return gewoneEinde_; }

  std::size_t Aantal() const { return regels_.size(); }
  const DocRegel& Regel(std::size_t positie) const { return regels_[positie]; }
  const std::vector<DocRegel>& Regels() const { return regels_; }
  // The position of the line with `id`, if it is in the document.
  std::optional<std::size_t> Positie(std::uint64_t id) const;

  // Text as UTF-8, written in the file's encoding; nothing when the encoding
  // cannot hold one of its characters (then the file must become UTF-8).
  std::optional<std::string> Codeer(std::string_view utf8) const;
  // The bytes of the file as UTF-8 for display, as the quiz shows them.
  static std::string Toon(std::string_view bytes);

  // Edits. Each has an exact inverse, so that undo gives back the same bytes.
  // Replaces a line's bytes; returns the line as it was (for Herstel).
  DocRegel ZetBytes(std::uint64_t id, std::string bytes);
  // Puts a line back as it was: bytes, line end and changed mark.
  void Herstel(const DocRegel& regel);
  // A new line (not yet in the document) with a fresh id.
  DocRegel NieuweRegel(std::string bytes);
  // Inserts `regel` at `positie` (0..Aantal()).
  void VoegIn(std::size_t positie, DocRegel regel);
  // Removes the line with `id`; returns it with its position.
  std::pair<std::size_t, DocRegel> Verwijder(std::uint64_t id);
  // Moves the line with `id` to `positie` (its position after the move).
  void Verplaats(std::uint64_t id, std::size_t positie);

  // Rewrites every line in UTF-8 (lines already valid UTF-8 stay as they
  // are). For a file that has to hold a character Windows-1252 cannot.
  // Returns the lines that changed as they were, so that undoing it is
  // ZetCodering(Windows1252) and Herstel of each.
  std::vector<DocRegel> WordUtf8();
  void ZetCodering(Codering codering) { codering_ = codering; }

  // The bytes a line had when the file was read or last saved; nothing for
  // a line added since.
  std::optional<std::string_view> GelezenBytes(std::uint64_t id) const;

 private:
  DocumentSoort soort_;
  Codering codering_;
  std::string bom_;
  std::string staart_;  // the end mark and what follows it
  std::string gewoneEinde_ = "\r\n";
  bool slotEinde_ = true;  // the last line ends in a line end
  std::vector<DocRegel> regels_;
  std::string origineel_;
  std::uint64_t volgendeId_ = 1;
  // Lines read from the file whose bytes were replaced since: their bytes
  // at that time. Only edited lines are kept here.
  std::map<std::uint64_t, std::string> gelezen_;
  std::uint64_t eersteNieuweId_ = 1;  // ids from here on were added since
};

// The fields of a question line, or a menu line, cut at ";" as the quiz does.
std::vector<std::string> Velden(std::string_view regel);
// A line from fields: joined by ";", keeping a ";" at the end when `slot`.
std::string VoegVeldenSamen(const std::vector<std::string>& velden, bool slot = false);

// Why a text cannot stand in a field of a question or menu line (in Dutch,
// for the teacher), or nothing when it can. `eerste`: the first field of the
// line, where a "*" at the start would make the line a comment.
std::optional<std::string> VeldBezwaar(std::string_view utf8, bool eerste);

}  // namespace quiz
