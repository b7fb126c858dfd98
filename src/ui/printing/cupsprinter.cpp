/*
 * Prints a picture as a PDF job on the default CUPS destination, which the constructor looks up.
 * The setters store paper, quality and colour; beginDocument() then opens a document, printImage()
 * builds the PDF in memory, and endDocument() passes it to submit(), where the job is created.
 * Paper and colour must be set before printImage(), as they shape the page. available() has to
 * hold before a document is submitted, because submit() uses the destination directly.
 */
#include "printing/cupsprinter.h"

#include "printing/pagedocument.h"

#include <cups/cups.h>

#include <cmath>
#include <utility>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

// What the print system said of the last request, in Japanese for the common cases.
QString lastCupsReason()
{
    // cupsLastError() knows the latest request only, so this must be called before another request
    // replaces the status.
    switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return u"プリンタが印刷ジョブを受け付けていません"_s;
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE: return u"プリンタが見つかりません"_s;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return u"このユーザーにはこのプリンタで印刷する権限がありません"_s;
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return u"プリンタがこの文書の形式を受け付けません"_s;
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES: return u"プリンタが印刷の設定を受け付けません"_s;
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS: return u"プリンタが混み合っています"_s;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return u"印刷システムに接続できません"_s;
    default: break;
    }
    const QString text = QString::fromUtf8(cupsLastErrorString());
    return text.isEmpty() ? u"印刷システムからの応答がありません"_s : text;
}

bool accepted(ipp_status_t status)
{
    // IPP gives its success codes the lowest values, so one comparison also accepts a job for
    // which the printer ignored or substituted some attributes.
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

// The destination is a queue of the default print server (the local scheduler, or the server
// that CUPS_SERVER or the client configuration names, by name or by address), so every request
// goes over the library's connection to that server. A connection of our own would make libcups
// guess from its host name whether it reached the scheduler or the printer itself, and a
// server given by address is then taken for the printer and asked about the queue's device.
struct CupsPrinter::Destination
{
    cups_dest_t *dest = nullptr;
    // Borrowed, not owned: the constant stands for the library's shared connection, so the
    // destructor closes nothing.
    http_t *const http = CUPS_HTTP_DEFAULT;
    cups_dinfo_t *info = nullptr;

    ~Destination()
    {
        if (info)
            cupsFreeDestInfo(info);
        if (dest)
            cupsFreeDests(1, dest);
    }
    QString name() const { return QString::fromUtf8(dest->name); }
};

CupsPrinter::CupsPrinter()
{
    // A null name asks for the default destination. If there is none, m_dest stays null and
    // available() is false.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return;
    m_dest = std::make_unique<Destination>();
    m_dest->dest = dest;
    // This can come back null although the destination exists; available() tests for that as well.
    m_dest->info = cupsCopyDestInfo(m_dest->http, dest);
}

CupsPrinter::~CupsPrinter()
{
    abortDocument();
}

bool CupsPrinter::available() const
{
    return m_dest && m_dest->info;
}

bool CupsPrinter::setPaperSize(int code)
{
    QPageSize::PageSizeId id;
    const char *media;
    switch (code) {
    case 9:
        id = QPageSize::A4;
        media = "iso_a4_210x297mm";
        break;
    case 13:
        id = QPageSize::JisB5;
        media = "jis_b5_182x257mm";
        break;
    default: return false;
    }
    if (!available())
        return false;
    const QPageSize page(id);
    const QSizeF sizeMM = page.size(QPageSize::Millimeter);
    // cups_size_t counts in hundredths of a millimetre, hence the divisions by 100: a width of
    // 21000 is 210 mm.
    cups_size_t size{};
    if (!cupsGetDestMediaByName(m_dest->http, m_dest->dest, m_dest->info, media,
                                CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return false;
    // The destination may answer with the nearest size it has; that is another paper.
    if (std::abs(size.width / 100.0 - sizeMM.width()) > 1.0
        || std::abs(size.length / 100.0 - sizeMM.height()) > 1.0)
        return false;
    // The members change only after every check has passed, so a refused code leaves the previous
    // paper in force.
    m_pageSize = page;
    m_media = QByteArray(size.media);
    // The printable area, measured from the paper's top left corner. On A4 with margins of 500 on
    // each side it starts at (5, 5) and is 200 x 287 mm.
    m_printable = QRectF(size.left / 100.0, size.top / 100.0,
                         sizeMM.width() - (size.left + size.right) / 100.0,
                         sizeMM.height() - (size.top + size.bottom) / 100.0);
    return true;
}

int CupsPrinter::ippQualityFor(int qualityCode)
{
    switch (qualityCode) {
    case -1: return IPP_QUALITY_DRAFT;
    case -2:
    case -3: return IPP_QUALITY_NORMAL;
    case -4: return IPP_QUALITY_HIGH;
    // 0 is no IPP quality, so it can mark an unknown code, which setPrintQuality() refuses.
    default: return 0;
    }
}

bool CupsPrinter::setPrintQuality(int code)
{
    const int quality = ippQualityFor(code);
    if (quality == 0)
        return false;
    m_quality = quality;
    return true;
}

bool CupsPrinter::setColorMode(int code)
{
    if (code != 1 && code != 2)
        return false;
    m_colour = code == 2;
    return true;
}

QSizeF CupsPrinter::printableSizeMM() const
{
    return m_printable.size();
}

bool CupsPrinter::beginDocument()
{
    // Drops the error and any document left from before. Nothing reaches the print system until
    // endDocument().
    m_error.clear();
    m_document.clear();
    m_started = true;
    return true;
}

bool CupsPrinter::printImage(const QImage &picture, double xMM, double yMM, double pixelWidthMM,
                             double pixelHeightMM, int zoomPercent)
{
    if (!m_started)
        return false;
    const double zoom = zoomPercent / 100.0;
    // The offset counts from the corner of the printable area and is not scaled by the zoom; the
    // size is. 800 pixels of 0.25 mm at 50 percent give 800 * 0.25 * 0.5 = 100 mm.
    const QRectF target(m_printable.left() + xMM, m_printable.top() + yMM,
                        picture.width() * pixelWidthMM * zoom,
                        picture.height() * pixelHeightMM * zoom);
    // Replaces the document, so after a second call only the later picture is printed.
    m_document = pageDocument(m_pageSize, picture, target, m_colour);
    if (m_document.isEmpty()) {
        m_error = u"印刷する文書を作れませんでした。"_s;
        return false;
    }
    return true;
}

bool CupsPrinter::endDocument()
{
    if (!m_started)
        return false;
    m_started = false;
    // Empties the member before sending, so the document is not kept whatever submit() returns. It
    // is also empty here if printImage() was not called.
    const QByteArray document = std::exchange(m_document, QByteArray());
    if (document.isEmpty()) {
        m_error = u"印刷する文書を作れませんでした。"_s;
        return false;
    }
    return submit(document);
}

bool CupsPrinter::submit(const QByteArray &document)
{
    cups_dest_t *dest = m_dest->dest;
    http_t *http = m_dest->http;
    cups_dinfo_t *info = m_dest->info;
    const auto refused = [&](const QString &why) {
        m_error = u"%1（プリンタ「%2」）。"_s.arg(why, m_dest->name());
        return false;
    };

    cups_option_t *options = nullptr;
    int count = 0;
    count = cupsAddOption("media", m_media.constData(), count, &options);
    count =
        cupsAddOption("print-quality", QByteArray::number(m_quality).constData(), count, &options);
    count = cupsAddOption("print-color-mode", m_colour ? "color" : "monochrome", count, &options);
    int job = 0;
    const ipp_status_t created = cupsCreateDestJob(http, dest, info, &job, "Tavro", count, options);
    // Freed before the status is tested, so the refusal path needs no cleanup of its own.
    cupsFreeOptions(count, options);
    if (!accepted(created) || job <= 0)
        return refused(lastCupsReason());

    // For failures after the job exists. The reason is evaluated before the call, so the cancel
    // request cannot overwrite the library's last error.
    const auto cancel = [&](const QString &why) {
        cupsCancelDestJob(http, dest, job);
        return refused(why);
    };
    if (cupsStartDestDocument(http, dest, info, job, "Tavro", CUPS_FORMAT_PDF, 0, nullptr, 1)
        != HTTP_STATUS_CONTINUE)
        return cancel(lastCupsReason());
    if (cupsWriteRequestData(http, document.constData(), size_t(document.size()))
        != HTTP_STATUS_CONTINUE) {
        // The document request is still open after a failed write and has to be finished before
        // the same connection carries the cancel request.
        cupsFinishDestDocument(http, dest, info);
        return cancel(lastCupsReason());
    }
    if (!accepted(cupsFinishDestDocument(http, dest, info)))
        return cancel(lastCupsReason());

    // A job the print system took in may still be stopped at once, before anything prints.
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const char *uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 uri ? uri : "ipp://localhost/");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    // cupsDoRequest() frees the request itself, so only the response is deleted below.
    ipp_t *response = cupsDoRequest(http, request, "/");
    ipp_attribute_t *state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    // A missing answer or attribute counts as pending: the document was already accepted, so a
    // failed query does not turn the job into an error.
    const int jobState = state ? ippGetInteger(state, 0) : IPP_JSTATE_PENDING;
    ippDelete(response);
    if (jobState == IPP_JSTATE_CANCELED || jobState == IPP_JSTATE_ABORTED)
        return refused(u"印刷ジョブが中止されました"_s);
    m_jobId = job;
    return true;
}

void CupsPrinter::abortDocument()
{
    // Only the document in memory is dropped; a job already submitted is not cancelled.
    m_started = false;
    m_document.clear();
}

} // namespace tavro
