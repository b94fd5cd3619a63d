/*
 * Asks the yes or no question before an installation and brings itself to the front when shown.
 * The buttons and reject() all end in done(), and its code is what exec() hands to the caller.
 */
#include "update_client/ui/update_install_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "language/text_ids.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/font_map.h"
#include "update_client/client_language.h"
#include "update_client/tray_rules.h"
#include "update_client/update_notifier.h"

namespace update_client {

namespace {

QString Text(int32_t id) {
  return QString::fromStdString(ClientText(id));
}

}  // namespace

TUpdateInstallDialog::TUpdateInstallDialog(QWidget* aParent)
    : QDialog(aParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName("TUpdateInstallDialog");
  setWindowTitle(Text(text_id::kUpdateTitle));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  resize(444, 172);
  setMinimumSize(444, 172);

  lblCaption = new QLabel(Text(text_id::kUpdateUpdatesReady), this);
  QFont caption_font(QString::fromStdString(platform::MapFontFamily("Tahoma")));
  caption_font.setPixelSize(16);
  lblCaption->setFont(caption_font);
  // Starts from the label's current palette, so only the text colour changes.
  QPalette caption_look = lblCaption->palette();
  caption_look.setColor(QPalette::WindowText, QColor(0, 50, 188));
  lblCaption->setPalette(caption_look);

  lblText = new QLabel(
      Text(text_id::kUpdateInstallReady) + "\n\n" + Text(text_id::kUpdateInstallNow), this);
  lblText->setWordWrap(true);
  lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  btnYes = new QPushButton(Text(text_id::kYes), this);
  btnNo = new QPushButton(Text(text_id::kNo), this);
  btnYes->setDefault(true);
  // These codes take the place of QDialog's Accepted and Rejected, so a caller must compare the
  // result with the objectlist constants.
  connect(btnYes, &QPushButton::clicked, this, [this] { done(objectlist::mrYes); });
  connect(btnNo, &QPushButton::clicked, this, [this] { done(objectlist::mrNo); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addWidget(lblText, 1);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(btnYes);
  buttons->addWidget(btnNo);
  layout->addLayout(buttons);
}

// The base version would end with QDialog::Rejected instead of the code of the No button.
void TUpdateInstallDialog::reject() {
  // No is the cancel button: Escape and the close box answer No.
  done(objectlist::mrNo);
}

void TUpdateInstallDialog::showEvent(QShowEvent* aEvent) {
  QDialog::showEvent(aEvent);
  // Works off the events already queued before the window is raised. Other handlers can run inside
  // this call, so code added after it must not assume that nothing has changed.
  QApplication::processEvents();
  raise();
  activateWindow();
}

}  // namespace update_client
