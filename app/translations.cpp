#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "view/game_text.h"

namespace {

// The translators in use, removed again by the next choice.
std::vector<std::unique_ptr<QTranslator>>& InstalledTranslators() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

}  // namespace

QString ChooseTranslation(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return QString();
  const QLocale first(uiLanguages.first());
  if (first.language() != QLocale::Chinese) return QString();
  const bool traditional = first.script() == QLocale::TraditionalChineseScript ||
                           first.territory() == QLocale::Taiwan || first.territory() == QLocale::HongKong ||
                           first.territory() == QLocale::Macao;
  return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}

QString InstallTranslations(const QStringList& uiLanguages) {
  auto& translators = InstalledTranslators();
  for (const auto& translator : translators) QCoreApplication::removeTranslator(translator.get());
  translators.clear();

  const QString choice = ChooseTranslation(uiLanguages);
  // The default notation of the move lists and the Chinese script follow the language.
  SetProgramLanguage(choice);
  if (choice.isEmpty()) return choice;
  // The program's own texts are built into it; Qt's come with Qt and may be missing, which leaves the
  // standard dialogs in English.
  const QString files[][2] = {
      {QStringLiteral(":/i18n"), QStringLiteral("nardu_") + choice},
      {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase_") + choice},
  };
  for (const auto& [folder, name] : files) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
      translators.push_back(std::move(translator));
  }
  return choice;
}
