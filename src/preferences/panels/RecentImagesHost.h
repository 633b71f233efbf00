#pragma once

#include "preferences/panels/RecentImagesDescriptor.h"

#include <QWidget>

#include <functional>

class RecentImageGrid;

// Holds one clock part's recent-image grid on a picture page. The grid
// follows every add to its list at once, shown or hidden, and reads the list
// again each time the host is shown, so picks made on other pages showing
// the same list turn up too.
class RecentImagesHost : public QWidget
{
    Q_OBJECT
public:
    explicit RecentImagesHost(const RecentImagesDescriptor &descriptor, QWidget *parent = nullptr);

    RecentImageGrid *recentsImageView() const { return m_grid; }

    void viewWillAppear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // For a host whose grid is of a class of its own; the maker is given the
    // host as the grid's parent.
    RecentImagesHost(const std::function<RecentImageGrid *(QWidget *host)> &makeGrid, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reloadItems();

    RecentImageGrid *m_grid;
};
