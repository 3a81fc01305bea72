/*
 * Answers input prompts either from a queued script or from a modal dialog built on the spot.
 * ScriptedPrompt records every request before answering. DialogPrompt lays out the question, a
 * field and OK/Cancel buttons, names the unnamed parts for screen readers, places the box from
 * twips and blocks until it closes. Both report a Cancel as cancelled with empty text.
 */
#include "prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace ombrelle {

PromptAnswer ScriptedPrompt::ask(const PromptRequest& request) {
  asked_.push_back(request);
  // An exhausted queue reads as Cancel, just like a nullopt entry.
  if (answers_.empty()) return {true, ""};
  std::optional<std::string> next = answers_.front();
  answers_.pop_front();
  if (!next) return {true, ""};
  return {false, *next};
}

PromptAnswer DialogPrompt::ask(const PromptRequest& request) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setObjectName("inputPrompt");
  // Without a title of its own the prompt bears the program's name, as the application has it.
  dialog.setWindowTitle(request.title.empty() ? QApplication::applicationName()
                                              : QString::fromStdString(request.title));
  auto* layout = new QVBoxLayout(&dialog);
  // The programs break prompt lines with carriage returns.
  QString text = QString::fromStdString(request.text);
  // The pairs go first, so "\r\n" becomes one break and not two.
  text.replace("\r\n", "\n").replace('\r', '\n');
  auto* label = new QLabel(text, &dialog);
  label->setWordWrap(true);
  label->setMinimumWidth(360);
  auto* edit = new QLineEdit(QString::fromStdString(request.defaultText), &dialog);
  edit->setObjectName("promptText");
  // The field is heard by its question, as the label above it shows it.
  edit->setAccessibleName(text.simplified());
  // The default is selected, so typing replaces it.
  edit->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  // Naming runs once the buttons exist, since it looks them up among the dialog's children.
  nameDialogParts(&dialog);
  dialog.adjustSize();
  // Fifteen twips to a pixel: 1500 twips lands at 100. The dialog was sized first, so its right
  // and bottom edges can be pulled back onto the available screen area.
  QPoint at(request.leftTwips / 15, request.topTwips / 15);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    at.setX(std::min(at.x(), avail.right() - dialog.width()));
    at.setY(std::min(at.y(), avail.bottom() - dialog.height()));
  }
  dialog.move(at);
  // The arrow cursor holds for as long as the dialog is modal and is restored right after.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool ok = dialog.exec() == QDialog::Accepted;
  QApplication::restoreOverrideCursor();
  if (!ok) return {true, ""};
  return {false, edit->text().toStdString()};
}

void nameDialogParts(QDialog* dialog) {
  for (QDialogButtonBox* row : dialog->findChildren<QDialogButtonBox*>()) {
    QStringList captions;
    // Mnemonic markers go, so "&OK" and "&Cancel" read as "OK or Cancel".
    for (QAbstractButton* button : row->buttons()) captions << button->text().remove('&');
    row->setAccessibleName(captions.join(" or "));
  }
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->text().isEmpty() && !label->pixmap().isNull() && label->accessibleName().isEmpty())
      label->setAccessibleName("information");
}

}  // namespace ombrelle
