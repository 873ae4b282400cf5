#include "core/Bestandsmeldingen.h"

#include <cerrno>
#include <cstring>

namespace quiz {

std::string LeesFoutUitleg(int foutcode) {
  switch (foutcode) {
    case ENOENT:
    case ENOTDIR:
      return "Dit bestand bestaat niet.";
    case EISDIR:
      return "Dit is een map, geen bestand.";
    case EACCES:
    case EPERM:
      return "Dit bestand mag niet gelezen worden (geen toestemming).";
    default:
      return std::string("Dit bestand kan niet gelezen worden (") + std::strerror(foutcode) + ").";
  }
}

std::string GeenTekstUitleg(Bestandsoort soort) {
  if (soort == Bestandsoort::Utf16) {
    return "Dit bestand is opgeslagen als 'Unicode' (UTF-16); dat kan het programma niet lezen. "
           "Sla het op als UTF-8 of als ANSI.";
  }
  const char* wat = "";
  switch (soort) {
    case Bestandsoort::Rtf: wat = "een RTF-bestand (opgemaakte tekst uit WordPad of Word)"; break;
    case Bestandsoort::Word: wat = "een Word-document (.doc)"; break;
    case Bestandsoort::WordDocx: wat = "een Word-document (.docx)"; break;
    case Bestandsoort::Spreadsheet: wat = "een Excel-werkmap (.xlsx)"; break;
    case Bestandsoort::OpenDocument: wat = "een LibreOffice-document (.odt of .ods)"; break;
    case Bestandsoort::Zip: wat = "een zip-bestand"; break;
    case Bestandsoort::Pdf: wat = "een PDF-bestand"; break;
    default: wat = "iets anders, bijvoorbeeld een plaatje of een programma"; break;
  }
  std::string tekst = std::string("Dit is geen platte tekst maar ") + wat +
                      ", met een naam die op .txt eindigt. Het programma leest er niets uit. ";
  tekst += soort == Bestandsoort::Binair || soort == Bestandsoort::Zip
               ? "Kies het goede bestand, of maak het opnieuw in een teksteditor en sla het op als Platte tekst."
           : soort == Bestandsoort::Pdf
               ? "Kopieer de tekst naar een teksteditor en sla het op als Platte tekst."
               : "Open het in het programma waarmee het gemaakt is en kies Opslaan als, met als type Platte "
                 "tekst (.txt).";
  return tekst;
}

}  // namespace quiz
