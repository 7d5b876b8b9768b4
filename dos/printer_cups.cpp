#include <memory>
#include <string>

#include "core/program_error.h"
#include "dos/system_printer.h"

#ifdef STK_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace stk::dos {

namespace {

constexpr std::uint8_t kReady = 0x90;     // not busy, selected
constexpr std::uint8_t kStopped = 0x01;   // time-out: the queue holds jobs back
constexpr std::uint8_t kNoPrinter = 0x08; // I/O error: no queue or no print service

#ifdef STK_HAVE_CUPS
// The user's default destination, with the standard client settings
// (CUPS_SERVER, ~/.cups/client.conf, lpoptions).
class CupsPrinter : public PrinterPort {
 public:
  std::uint8_t Status() override {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return kNoPrinter;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    bool stopped = state && std::string(state) == "5";
    bool refuses = accepting && std::string(accepting) == "false";
    cupsFreeDests(1, dest);
    return stopped || refuses ? kStopped : kReady;
  }

  void PrintScreen(const std::string& utf8Text) override {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) throw ProgramError(err::PrinterFailed, "no default printer");
    const char* title = "STOFFKIT - Periodensystem";
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, title, 0, nullptr);
    bool ok = job > 0;
    if (ok) {
      ok = cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, "screen", CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
      if (ok)
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) == HTTP_STATUS_CONTINUE;
      ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
      ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
      if (!ok) cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
    }
    std::string reason = cupsLastErrorString() ? cupsLastErrorString() : "";
    cupsFreeDests(1, dest);
    if (!ok) throw ProgramError(err::PrinterFailed, "print job refused: " + reason);
  }
};
#endif

class NoPrinter : public PrinterPort {
 public:
  std::uint8_t Status() override { return kNoPrinter; }
  void PrintScreen(const std::string&) override { throw ProgramError(err::PrinterFailed, "no print service"); }
};

}  // namespace

std::shared_ptr<PrinterPort> MakeSystemPrinter() {
#ifdef STK_HAVE_CUPS
  return std::make_shared<CupsPrinter>();
#else
  return std::make_shared<NoPrinter>();
#endif
}

}  // namespace stk::dos
