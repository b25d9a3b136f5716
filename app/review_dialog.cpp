#include "app/review_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CReviewDialog::CReviewDialog(QWidget* parent)
    : QDialog(parent),
      m_byTime(new QRadioButton(tr("&Time per move (seconds):"), this)),
      m_byDepth(new QRadioButton(tr("&Depth:"), this)),
      m_seconds(new QDoubleSpinBox(this)),
      m_depth(new QSpinBox(this)) {
  setObjectName(QStringLiteral("reviewDialog"));
  setWindowTitle(tr("Analyse Game"));
  m_seconds->setRange(0.1, 600);
  m_seconds->setDecimals(1);
  m_seconds->setValue(1.0);
  m_depth->setRange(1, 64);
  m_depth->setValue(10);
  m_byTime->setChecked(true);
  m_depth->setEnabled(false);
  connect(m_byTime, &QRadioButton::toggled, m_seconds, &QWidget::setEnabled);
  connect(m_byDepth, &QRadioButton::toggled, m_depth, &QWidget::setEnabled);

  auto* grid = new QGridLayout;
  grid->addWidget(m_byTime, 0, 0);
  grid->addWidget(m_seconds, 0, 1);
  grid->addWidget(m_byDepth, 1, 0);
  grid->addWidget(m_depth, 1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Every position of the game is searched with this limit."), this));
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

CReviewDialog::~CReviewDialog() = default;

CGoLimits CReviewDialog::Limits() const {
  CGoLimits limits;
  if (m_byDepth->isChecked()) {
    limits.depth = m_depth->value();
  } else {
    limits.movetimeMs = static_cast<int>(m_seconds->value() * 1000 + 0.5);
  }
  return limits;
}
