/*
 * Paints a prepared report with QPdfWriter into a byte array, then gives ReplaceFileAtomically a
 * callback that writes those bytes to the new file. A read-only target is refused before rendering
 * starts, and both failures raise EFCreateError with a text built from an errno value.
 */
#include "report/ui/report_pdf.h"

#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>

#include "platform/exception.h"
#include "platform/file_replace.h"
#include "platform/file_util.h"
#include "report/ui/report_renderer.h"
#include "report/ui/report_texts.h"

namespace report {

void WriteReportPdf(const TReportRenderer& Renderer, const std::string& FileName) {
  // The replacement renames a new file over the old one, which the folder allows even for a
  // write-protected file: a report the user protected (an issued, signed one) is kept.
  if (platform::IsReadOnlyFile(FileName)) {
    throw platform::EFCreateError(FileWriteFailureText(FileName, EACCES));
  }
  QByteArray bytes;
  {
    // The writer is destroyed before the buffer, and both are gone before bytes is read.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setCreator(QCoreApplication::applicationName());
    // Margins are zero because the placed objects already contain the paper margin and Print
    // scales the device width to the whole paper.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    Renderer.Print(writer);
  }
  const platform::FileReplaceResult result =
      platform::ReplaceFileAtomically(FileName, [&bytes](int fd) {
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        // write may take fewer bytes than asked, so the rest is offered again; an interrupted call
        // is simply repeated.
        while (left > 0) {
          const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
          if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
          }
          data += written;
          left -= written;
        }
        return 0;
      });
  if (result.error != 0) {
    throw platform::EFCreateError(FileWriteFailureText(FileName, result.error));
  }
}

}  // namespace report
