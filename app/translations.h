// The program's language: Simplified or Traditional Chinese when the desktop asks for it, else the
// program's own English texts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The translation for a desktop's languages, most wanted first (QLocale::uiLanguages): "zh_CN" when the
// first of them is Chinese in the simplified script (China, Singapore, or no region), "zh_TW" when it is
// Chinese in the traditional script (Taiwan, Hong Kong, Macao), and empty, the English texts, for any
// other language and for C and POSIX.
QString ChooseTranslation(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (the standard dialogs' texts) for that choice,
// replacing those an earlier call installed; English installs none. Returns the choice.
QString InstallTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
