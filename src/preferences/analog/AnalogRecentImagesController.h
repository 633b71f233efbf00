#pragma once

#include <QWidget>

class AnalogLastImagesCollection;

// Hosts the analog recent-image grid on the background picture page. The
// grid follows every add to the shared list at once, shown or hidden, and
// reads the list again each time the page is shown, so picks made on the
// other clock types' pages show up too.
class AnalogRecentImagesController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogRecentImagesController(QWidget *parent = nullptr);

    AnalogLastImagesCollection *recentsImageView() const { return m_recentsImageView; }

    void viewWillAppear();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadItems();

    AnalogLastImagesCollection *m_recentsImageView;
};
