#include "app/app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrinter>

#include "app/about_box.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/shell_registration.h"
#include "book/data_folder.h"
#include "book/opening_book.h"
#include "document/nardu_doc.h"
#include "framework/document_template.h"
#include "framework/recent_file_list.h"
#include "framework/user_prompts.h"
#include "rules/game.h"
#include "view/board_view.h"

CCommandLineInfo ParseCommandLine(const QStringList& arguments) {
  CCommandLineInfo info;
  bool print = false;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    if (!optionsEnded && argument == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == QLatin1String("--print") || argument == QLatin1String("-p") ||
                                 argument.compare(QLatin1String("/p"), Qt::CaseInsensitive) == 0)) {
      print = true;
    } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      // An option of some other program's; nothing to do here.
    } else if (!argument.isEmpty()) {
      info.m_strFileName = argument;
    }
  }
  if (!info.m_strFileName.isEmpty())
    info.m_nShellCommand = print ? CCommandLineInfo::FilePrint : CCommandLineInfo::FileOpen;
  return info;
}

CNARDUApp::CNARDUApp(QObject* parent) : QObject(parent) {}

CNARDUApp::~CNARDUApp() {
  // The game windows go with the main window, before the documents they show.
  m_mainFrame.reset();
  delete m_template;
}

bool CNARDUApp::InitInstance(const QStringList& arguments) {
  m_exitCode = 1;
  QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
  // The book is read with the first game.
  SetBookDataFolder(ProgramDataFolder(QCoreApplication::applicationDirPath().toStdString()));

  // A recent-file list of four.
  m_recentFiles = std::make_unique<CRecentFileList>(4);
  m_recentFiles->Load();
  if (m_prompts == nullptr) {
    m_defaultPrompts = std::make_unique<CDialogPrompts>();
    m_prompts = m_defaultPrompts.get();
  }
  m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);

  // The document template: the game document, its game window and the board view.
  m_template = new CMultiDocTemplate(
      //: The document type's seven fields, one a line: window title (none), document name, file-new
      //: name, file dialog filter, file extension, desktop type id, desktop type name.
      tr("\nNARDU\nNARDU\nNARDU Files (*.nrd)\n.nrd\nNARDU.Document\nNARDU Document"),
      [] { return new CNARDUDoc; },
      [](CMultiDocTemplate* docTemplate, CDocument* document, CView* view) {
        return new CChildFrame(docTemplate, document, view);
      },
      [](CDocument* document) { return new CNARDUView(static_cast<CNARDUDoc*>(document)); });
  m_template->SetPrompts(m_prompts);
  m_template->SetRecentFileList(m_recentFiles.get());

  m_mainFrame = std::make_unique<CMainFrame>(m_template, m_printer.get());
  if (!m_mainFrame->LoadFrame()) return false;
  m_mainFrame->setWindowState(Qt::WindowMaximized);
  m_template->SetMdiArea(m_mainFrame->MdiArea());
  m_template->SetDialogParent(m_mainFrame.get());
  connect(m_mainFrame.get(), &CMainFrame::aboutRequested, this, &CNARDUApp::OnAppAbout);

  if (m_registerShell) {
    RegisterShellFileTypes(QCoreApplication::applicationFilePath(), UserDataHome(), m_runShellTools);
  }

  const CCommandLineInfo info = ParseCommandLine(arguments);
  if (!ProcessShellCommand(info)) return false;

  m_mainFrame->showMaximized();
  m_exitCode = 0;
  return true;
}

bool CNARDUApp::ProcessShellCommand(const CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      return m_template->OnFileNew() != nullptr;
    case CCommandLineInfo::FileOpen:
      return m_template->OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
      // Print the game, then end without showing the main window.
      if (m_template->OpenDocumentFile(info.m_strFileName) == nullptr) return false;
      m_mainFrame->OnFilePrint();
      m_template->CloseAllDocuments();
      m_exitCode = 0;
      return false;
  }
  return false;
}

void CNARDUApp::OnAppAbout() {
  CAboutBox about(m_mainFrame.get());
  about.exec();
}
