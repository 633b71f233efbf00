#include "breaktime/settings/BreakTimeExceptionsSection.h"

#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/ExceptionRemoveButton.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "breaktime/settings/RemovableInstalledAppTableCellView.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/OpenFilePanel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label in the style's label colour, `alpha` of it (quieter texts), or in
// the warning's red; each as far as it needs to read on the page, taken again
// at each switch of style.
QLabel *makeLabel(const QString &text, QWidget *parent, qreal pixelSize, QFont::Weight weight, qreal alpha,
                  bool warning = false)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    label->setFont(font);
    Ink::follow(label, [label, alpha, warning] {
        QColor color = warning ? QColor(255, 120, 100) : InterfaceColors::allLabelsColors();
        color.setAlphaF(color.alphaF() * float(alpha));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Ink::of(label, color));
        label->setPalette(palette);
    });
    label->setWordWrap(true);
    return label;
}

} // namespace

BreakTimeExceptionsSection::BreakTimeExceptionsSection(QWidget *parent)
    : QWidget(parent),
      m_applicationFolders(DesktopEntries::applicationFolders()),
      m_userInstalledAppsTable(new InstalledAppsTableView(this)),
      m_addExeptionButton(new AddButton(this)),
      m_addNewAppViewInterface(new QWidget(this)),
      m_addNewAppButtonInTable(new LightButton(m_addNewAppViewInterface)),
      m_refusalLabel(makeLabel(QString(), this, 12, QFont::Normal, 1.0, true))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *header = new QHBoxLayout;
    // Small texts in the regular weight: light strokes this small never reach
    // their colour on screen.
    header->addWidget(makeLabel(QStringLiteral("No break starts while one of these applications is in use."), this,
                                13, QFont::Normal, 0.8),
                      1);
    m_addExeptionButton->setFixedSize(22, 22);
    m_addExeptionButton->setToolTip(QStringLiteral("Add an application"));
    header->addWidget(m_addExeptionButton, 0, Qt::AlignVCenter);
    layout->addLayout(header);

    // The empty-list view lies over the list.
    auto *listArea = new QGridLayout;
    listArea->addWidget(m_userInstalledAppsTable, 0, 0);
    listArea->addWidget(m_addNewAppViewInterface, 0, 0);
    layout->addLayout(listArea, 1);

    auto *empty = new QVBoxLayout(m_addNewAppViewInterface);
    empty->setSpacing(10);
    empty->addStretch(1);
    QLabel *emptyTitle = makeLabel(QStringLiteral("No exceptions yet"), m_addNewAppViewInterface, 17, QFont::Light, 1.0);
    emptyTitle->setAlignment(Qt::AlignCenter);
    QLabel *emptyText = makeLabel(QStringLiteral("Add the applications during which breaks should wait, "
                                                 "such as a video call or a presentation."),
                                  m_addNewAppViewInterface, 13, QFont::Normal, 0.7);
    emptyText->setAlignment(Qt::AlignCenter);
    empty->addWidget(emptyTitle);
    empty->addWidget(emptyText);
    m_addNewAppButtonInTable->setTitle(QStringLiteral("Add Application"));
    m_addNewAppButtonInTable->setFixedSize(150, 30);
    empty->addWidget(m_addNewAppButtonInTable, 0, Qt::AlignHCenter);
    empty->addStretch(1);

    m_refusalLabel->hide();
    layout->addWidget(m_refusalLabel);

    connect(m_addExeptionButton, &AddButton::actionSent, this, &BreakTimeExceptionsSection::addANewExceptionApp);
    connect(m_addNewAppButtonInTable, &LightButton::actionSent, this,
            &BreakTimeExceptionsSection::addANewExceptionApp);

    reloadExceptions();
}

BreakTimeExceptionsSection::~BreakTimeExceptionsSection()
{
    // A panel still up answers while this section is whole.
    delete m_openPanel;
}

void BreakTimeExceptionsSection::reloadExceptions()
{
    m_allUserApps.clear();
    BreakTimeOptions::loadBreakTimeOptions();
    const QList<DesktopEntries::Entry> installed = DesktopEntries::scan(m_applicationFolders);
    for (const QString &id : BreakTimeOptions::activeAppsIDs()) {
        InstalledApplicationInfo info;
        info.bundeleIdentifier = id;
        info.resolveFrom(installed);
        m_allUserApps.append(info);
    }
    m_userInstalledAppsTable->setRemovableApps(m_allUserApps);
    showEmptyViewIfNeeded();
}

void BreakTimeExceptionsSection::startObservingRemovals()
{
    if (m_removeAppFromTableNot)
        return;
    m_removeAppFromTableNot = NotificationCenter::defaultCenter().addObserver(
        this, QString(removeAppFromTableNotification), [this](const Notification &note) {
            // Only a text names an application.
            if (note.object.typeId() == QMetaType::QString)
                removeAppFromTable(note.object.toString());
        });
}

void BreakTimeExceptionsSection::stopObservingRemovals()
{
    if (!m_removeAppFromTableNot)
        return;
    NotificationCenter::defaultCenter().removeObservation(m_removeAppFromTableNot);
    m_removeAppFromTableNot = 0;
}

void BreakTimeExceptionsSection::addANewExceptionApp()
{
    if (m_openPanel)
        return;
    m_refusalLabel->hide();
    m_openPanel = OpenFilePanel::open(this, QStringLiteral("Choose an Application"),
                                      QStringLiteral("Applications (*.desktop)"), QStandardPaths::ApplicationsLocation,
                                      [this](const QString &path) { openPanelDidEnd(path); });
    // Once the panel has taken note of the button that opened it, to give
    // it the keyboard again: disabled, the button hands it on.
    setAddButtonsEnabled(false);
    for (const QString &folder : std::as_const(m_applicationFolders)) {
        if (QFileInfo(folder).isDir()) {
            m_openPanel->setDirectory(folder);
            break;
        }
    }
}

void BreakTimeExceptionsSection::openPanelDidEnd(const QString &path)
{
    if (!path.isEmpty()) {
        const QString file = QFileInfo(path).fileName();
        const InstalledApplicationInfo chosen = InstalledApplicationInfo::makeFromURL(path, m_applicationFolders);
        InstalledApplicationInfo installed = chosen;
        installed.resolveFromBundleIdentifier(m_applicationFolders);
        if (chosen.bundeleIdentifier == InstalledApplicationInfo::notFound()) {
            refuse(QStringLiteral("\u201C%1\u201D is not an application, so it was not added.").arg(file));
        } else if (BreakTimeOptions::activeAppsIDs().contains(chosen.bundeleIdentifier)) {
            m_refusalLabel->hide();
        } else if (installed.urlOfApplication == InstalledApplicationInfo::notFound()) {
            // A break only waits for an application the desktop knows.
            refuse(QStringLiteral("\u201C%1\u201D is not installed in an applications folder, so it was not added.")
                       .arg(file));
        } else {
            m_refusalLabel->hide();
            QStringList ids = BreakTimeOptions::activeAppsIDs();
            ids.append(chosen.bundeleIdentifier);
            BreakTimeOptions::setActiveAppsIDs(ids);
            reloadExceptions();
        }
    }
    setAddButtonsEnabled(true);
}

void BreakTimeExceptionsSection::removeAppFromTable(const QString &identifier)
{
    // A row removed by the keyboard from its own button hands the focus on.
    QWidget *focused = QApplication::focusWidget();
    const bool fromARow =
        focused && focused != m_userInstalledAppsTable && m_userInstalledAppsTable->isAncestorOf(focused);
    int firstRemoved = -1;
    // Every record of the identifier goes, should the stored list hold it twice.
    for (int i = int(m_allUserApps.size()) - 1; i >= 0; --i) {
        if (m_allUserApps.at(i).bundeleIdentifier == identifier) {
            m_allUserApps.removeAt(i);
            m_userInstalledAppsTable->removeRow(i);
            firstRemoved = i;
        }
    }
    if (firstRemoved < 0)
        return;
    QStringList ids;
    for (const InstalledApplicationInfo &app : std::as_const(m_allUserApps))
        ids.append(app.bundeleIdentifier);
    BreakTimeOptions::setActiveAppsIDs(ids);
    showEmptyViewIfNeeded();
    if (!fromARow)
        return;
    // To the row that takes its place, the one above at the end, or the add
    // button that stands where the list was.
    const int rows = m_userInstalledAppsTable->count();
    if (rows > 0)
        m_userInstalledAppsTable->removableCell(std::min(firstRemoved, rows - 1))
            ->removeButton()
            ->setFocus(Qt::TabFocusReason);
    else
        m_addNewAppButtonInTable->setFocus(Qt::TabFocusReason);
}

void BreakTimeExceptionsSection::refuse(const QString &message)
{
    m_refusalLabel->setText(message);
    m_refusalLabel->show();
    emit exceptionRefused(message);
}

void BreakTimeExceptionsSection::setAddButtonsEnabled(bool enabled)
{
    m_addNewAppButtonInTable->setEnabled(enabled);
    m_addExeptionButton->setEnabled(enabled);
}

void BreakTimeExceptionsSection::showEmptyViewIfNeeded()
{
    m_addNewAppViewInterface->setVisible(m_allUserApps.isEmpty());
    // Tab as the section reads: + in the header, then the list below it
    // with its rows' buttons. The list takes Tab only with rows, and only
    // then has a place in the order.
    if (m_userInstalledAppsTable->focusPolicy() != Qt::NoFocus)
        m_userInstalledAppsTable->followInTabOrder(m_addExeptionButton);
}
