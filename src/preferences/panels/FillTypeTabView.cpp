/*
 * Brings forward the fill page that the fill-type notification names. Identifiers are kept in a
 * list parallel to the stack, so a position found there is also the page's index. The descriptor
 * is copied and its notification observed on construction, so its name and spellings must be
 * filled in beforehand.
 */
#include "preferences/panels/FillTypeTabView.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/panels/BackgroundColorPage.h"
#include "preferences/panels/BackgroundGradientPage.h"

FillTypeTabView::FillTypeTabView(const BackgroundPanelDescriptor &descriptor, QWidget *parent)
    : QStackedWidget(parent), m_descriptor(descriptor)
{
    NotificationCenter::defaultCenter().addObserver(this, m_descriptor.fillTypeNotification,
                                                    [this](const Notification &n) { changeToAnotherTab(n.object); });
}

void FillTypeTabView::addTab(const QString &identifier, QWidget *page)
{
    page->setObjectName(identifier);
    // The two appends belong together: a page added straight through addWidget would put the list
    // and the stack out of step.
    m_identifiers.append(identifier);
    addWidget(page);
}

void FillTypeTabView::addFillPages(QWidget *picturePage)
{
    addTab(colorTab, new BackgroundColorPage(m_descriptor, this));
    addTab(gradientTab, new BackgroundGradientPage(m_descriptor, this));
    addTab(imageTab, picturePage);
    selectTab(gradientTab);
}

void FillTypeTabView::selectTab(const QString &identifier)
{
    const int index = int(m_identifiers.indexOf(identifier));
    // An unknown identifier gives -1 and leaves the current page in front.
    if (index >= 0)
        setCurrentIndex(index);
}

QString FillTypeTabView::selectedIdentifier() const
{
    const int index = currentIndex();
    // An empty stack has the index -1 and yields an empty identifier.
    return index >= 0 && index < m_identifiers.size() ? m_identifiers.at(index) : QString();
}

QWidget *FillTypeTabView::page(const QString &identifier) const
{
    const int index = int(m_identifiers.indexOf(identifier));
    return index >= 0 ? widget(index) : nullptr;
}

void FillTypeTabView::changeToAnotherTab(const QVariant &object)
{
    if (!UserDefaults::isString(object))
        return;
    const QString type = object.toString();
    if (type == m_descriptor.fillTypeObjects[0])
        selectTab(colorTab);
    else if (type == m_descriptor.fillTypeObjects[1])
        selectTab(gradientTab);
    else
        selectTab(imageTab);
}
