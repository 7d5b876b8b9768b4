#include <dlfcn.h>

#include <memory>
#include <string>

#include "core/program_error.h"
#include "dos/system_printer.h"

#ifdef STK_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace stk::dos {

namespace {

constexpr std::uint8_t kReady = 0x90;      // not busy, selected
constexpr std::uint8_t kStopped = 0x01;    // time-out: the queue holds jobs back
constexpr std::uint8_t kNoPrinter = 0x08;  // I/O error: no queue or no print service

#ifdef STK_HAVE_CUPS
// The CUPS client library with its dozens of dependencies is loaded only when
// the printer is first asked, so that a program that never prints stays small.
class CupsLibrary {
 public:
  CupsLibrary() {
    // Kept in memory once loaded: the library's threads and allocations
    // outlive its last use, and a leak check names it only while it is there.
    handle_ = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) return;
    ok_ = Load(getNamedDest, "cupsGetNamedDest") && Load(getOption, "cupsGetOption") &&
          Load(freeDests, "cupsFreeDests") && Load(createJob, "cupsCreateJob") &&
          Load(startDocument, "cupsStartDocument") && Load(writeRequestData, "cupsWriteRequestData") &&
          Load(finishDocument, "cupsFinishDocument") && Load(cancelJob2, "cupsCancelJob2") &&
          Load(lastErrorString, "cupsLastErrorString");
  }
  ~CupsLibrary() {
    if (handle_) dlclose(handle_);
  }
  CupsLibrary(const CupsLibrary&) = delete;
  CupsLibrary& operator=(const CupsLibrary&) = delete;
  bool ok() const { return ok_; }

  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsGetOption) getOption = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::cupsCreateJob) createJob = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob2) cancelJob2 = nullptr;
  decltype(&::cupsLastErrorString) lastErrorString = nullptr;

 private:
  template <typename F>
  bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle_, name));
    return f != nullptr;
  }
  void* handle_ = nullptr;
  bool ok_ = false;
};

// The user's default destination, with the standard client settings
// (CUPS_SERVER, ~/.cups/client.conf, lpoptions).
class CupsPrinter : public PrinterPort {
 public:
  std::uint8_t Status() override {
    if (!Cups().ok()) return kNoPrinter;
    auto& c = Cups();
    cups_dest_t* dest = c.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return kNoPrinter;
    const char* state = c.getOption("printer-state", dest->num_options, dest->options);
    const char* accepting = c.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    bool stopped = state && std::string(state) == "5";
    bool refuses = accepting && std::string(accepting) == "false";
    c.freeDests(1, dest);
    return stopped || refuses ? kStopped : kReady;
  }

  void PrintScreen(const std::string& utf8Text) override {
    if (!Cups().ok()) throw ProgramError(err::PrinterFailed, "no print service");
    auto& c = Cups();
    cups_dest_t* dest = c.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) throw ProgramError(err::PrinterFailed, "no default printer");
    int job = c.createJob(CUPS_HTTP_DEFAULT, dest->name, "STOFFKIT - Periodensystem", 0, nullptr);
    bool ok = job > 0;
    if (ok) {
      ok = c.startDocument(CUPS_HTTP_DEFAULT, dest->name, job, "screen", CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE;
      if (ok) ok = c.writeRequestData(CUPS_HTTP_DEFAULT, utf8Text.data(), utf8Text.size()) == HTTP_STATUS_CONTINUE;
      ipp_status_t finished = c.finishDocument(CUPS_HTTP_DEFAULT, dest->name);
      ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
      if (!ok) c.cancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
    }
    std::string reason = c.lastErrorString() ? c.lastErrorString() : "";
    c.freeDests(1, dest);
    if (!ok) throw ProgramError(err::PrinterFailed, "print job refused: " + reason);
  }

 private:
  CupsLibrary& Cups() {
    if (!cups_) cups_ = std::make_unique<CupsLibrary>();
    return *cups_;
  }
  std::unique_ptr<CupsLibrary> cups_;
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
