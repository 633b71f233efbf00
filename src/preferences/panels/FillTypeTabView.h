#pragma once

#include "preferences/panels/BackgroundPanelDescriptor.h"

#include <QStackedWidget>
#include <QStringList>
#include <QVariant>

// The background page's inner tab view: one page per fill type, keyed
// "color", "gradient" and "image". From its creation to its end it follows
// the type's fill-type notification, also while hidden, so the background
// page can bring it to the stored type before it is seen. The notification's
// object is compared exactly with the poster's spelling of colour and
// gradient; every other string selects the image page.
class FillTypeTabView : public QStackedWidget
{
    Q_OBJECT
public:
    static inline const QString colorTab = QStringLiteral("color");
    static inline const QString gradientTab = QStringLiteral("gradient");
    static inline const QString imageTab = QStringLiteral("image");

    FillTypeTabView(const BackgroundPanelDescriptor &descriptor, QWidget *parent = nullptr);

    void addTab(const QString &identifier, QWidget *page);
    // The shared colour and gradient pages over the descriptor's settings,
    // then the type's picture page; the gradient page stays in front until
    // the background page first shows.
    void addFillPages(QWidget *picturePage);
    void selectTab(const QString &identifier);
    QString selectedIdentifier() const;
    QWidget *page(const QString &identifier) const;

    // A notification without a String object changes nothing.
    void changeToAnotherTab(const QVariant &object);

private:
    BackgroundPanelDescriptor m_descriptor;
    QStringList m_identifiers; // by page index
};
