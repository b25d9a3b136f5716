#include "framework/user_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

QString CDialogPrompts::AskOpenFileName(QWidget* parent, const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString CDialogPrompts::AskSaveFileName(QWidget* parent, const QString& filter, const QString& folder,
                                        const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QString(), QDir(folder).filePath(suggested), filter);
}

CUserPrompts::SaveAnswer CDialogPrompts::AskSaveChanges(QWidget* parent, const QString& message) {
  const QMessageBox::StandardButton answer =
      QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), message,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return SaveAnswer::kSave;
  if (answer == QMessageBox::No) return SaveAnswer::kDiscard;
  return SaveAnswer::kCancel;
}

void CDialogPrompts::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), message);
}
