#include "preferences/about/AboutController.h"

#include "core/VersionChecks.h"
#include "core/WebAddresses.h"
#include "ui/buttons/StandardTextButton.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutController::AboutController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPAboutController"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 28, 24, 20);
    layout->setSpacing(6);

    auto *name = new QLabel(QStringLiteral("Tempelo PRO"), this);
    QFont font = name->font();
    font.setPixelSize(26);
    font.setWeight(QFont::Light);
    name->setFont(font);
    layout->addWidget(name, 0, Qt::AlignHCenter);

    m_versionNumberLabel = new QLabel(this);
    m_versionNumberLabel->setObjectName(QStringLiteral("versionNumberLabel"));
    m_versionNumberLabel->setStyleSheet(QStringLiteral("color: #6e6e6e;"));
    layout->addWidget(m_versionNumberLabel, 0, Qt::AlignHCenter);

    auto *tagline = new QLabel(QStringLiteral("A clock suite for the desktop."), this);
    tagline->setStyleSheet(QStringLiteral("color: #8a8a8a;"));
    layout->addWidget(tagline, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    auto *links = new QHBoxLayout;
    links->setSpacing(12);
    auto addLink = [this, links](const char *name, const QString &title, void (AboutController::*open)()) {
        auto *button = new StandardTextButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setTitle(title);
        connect(button, &QAbstractButton::clicked, this, open);
        links->addWidget(button);
    };
    addLink("mainWebSiteButton", QStringLiteral("Website"), &AboutController::openMainWebSite);
    addLink("productWebPageButton", QStringLiteral("Product page"), &AboutController::openProductWebPage);
    addLink("supportPageButton", QStringLiteral("Support"), &AboutController::openSupportPage);
    layout->addLayout(links);
}

void AboutController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewWillAppear();
}

void AboutController::viewWillAppear()
{
    m_versionNumberLabel->setText(QStringLiteral("Version: ") + currentAppVersion());
}

void AboutController::openMainWebSite()
{
    QDesktopServices::openUrl(WebAddresses::quenfordHome());
}

void AboutController::openProductWebPage()
{
    QDesktopServices::openUrl(WebAddresses::appPage());
}

void AboutController::openSupportPage()
{
    QDesktopServices::openUrl(WebAddresses::appHelpPage());
}
