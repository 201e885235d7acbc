/*
 * Formats block outcomes and sends them to standard output, keeping the first write error for the
 * end of the run. The sink from reportWriter formats one outcome and hands it to writeReport,
 * which notes a failure but does not stop. finishReport has to come last, since buffered bytes may
 * fail only when flushed.
 */
#include "CliReport.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "CliAnswerText.h"
#include "platform/Text.h"

namespace {

int firstWriteError = 0;  // errno of the first failed write, 0 while all went out

void noteWriteError() {
    // EIO stands in when errno is 0, so a nonzero value marks a failure in every case.
    if (!firstWriteError) firstWriteError = errno ? errno : EIO;
}

// JSON has no NaN or infinity; null keeps the place, so later values keep their index.
nlohmann::ordered_json numbers(const std::vector<double>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (double v : values) {
        if (std::isfinite(v))
            array.push_back(v);
        else
            array.push_back(nullptr);
    }
    return array;
}

}  // namespace

void writeReport(std::string_view bytes) {
    // Successful calls need not reset errno, so a stale value could be taken for the reason.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) noteWriteError();
}

std::string jsonReportEntry(const BlockOutcome& o) {
    nlohmann::ordered_json entry;
    entry["text"] = toUtf8(o.text);
    entry["state"] = o.state;
    if (o.state != 0) entry["message"] = toUtf8(o.message);
    entry["type"] = o.type;
    entry["rows"] = o.rows;
    entry["cols"] = o.cols;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& c : o.cells) cells.push_back(toUtf8(c));
    entry["cells"] = cells;
    entry["re"] = numbers(o.re);
    entry["im"] = numbers(o.im);
    if (o.type == MATRIX_STRING) entry["string"] = toUtf8(o.string);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The sink keeps the bare pointer, so the counter must outlive it.
std::function<void(const BlockOutcome&)> reportWriter(ReportStyle style, int* errors) {
    return [style, errors](const BlockOutcome& o) {
        if (errors && o.state != 0) ++*errors;
        switch (style) {
        case ReportStyle::Text: writeReport(textReportEntry(o)); break;
        case ReportStyle::Json: writeReport(jsonReportEntry(o)); break;
        case ReportStyle::Plain: writeReport(plainAnswer(o) + "\n"); break;
        }
    };
}

bool finishReport() {
    errno = 0;
    if (std::fflush(stdout) != 0) noteWriteError();
    // The stream's error flag stays set after an earlier failed write even if this flush succeeds.
    if (std::ferror(stdout)) noteWriteError();
    if (!firstWriteError) return true;
    std::fprintf(stderr, "sumora-cli: cannot write the report to standard output: %s\n",
                 std::strerror(firstWriteError));
    return false;
}
