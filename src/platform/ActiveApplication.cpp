/*
 * Finds the desktop entry behind the focused X11 window in two steps. activeWindowFacts() opens a
 * short-lived X connection and copies the window's identifying properties into a WindowFacts;
 * match() then compares those facts with the scanned entries and needs no X server. Every failure
 * on the way, from a missing display to an unknown program, ends in an empty string. Built without
 * XCB, the lookup finds no window at all.
 */
#include "platform/ActiveApplication.h"

#include <QFileInfo>

#ifdef TEMPELO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

// Lets bare and complete IDs compare alike: "org.kde.kate" becomes "org.kde.kate.desktop", while a
// name that already ends so is returned unchanged.
QString withSuffix(const QString &name)
{
    return name.endsWith(QLatin1String(".desktop")) ? name : name + QStringLiteral(".desktop");
}

// The result points into `entries`, so it holds only as long as that list lives unchanged.
const DesktopEntries::Entry *byId(const QList<DesktopEntries::Entry> &entries, const QString &id)
{
    for (const DesktopEntries::Entry &e : entries) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

#ifdef TEMPELO_HAVE_XCB
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 1 asks for existing atoms only: a name that no client has interned yields XCB_ATOM_NONE,
    // which property() answers with an empty value.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

QByteArray property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return {};
    // The length counts 32-bit units, so at most 4096 bytes are read. A property of another type
    // than the one asked for comes back without data, hence empty.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

QString text(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end)).trimmed();
}
#endif

} // namespace

QString ActiveApplication::match(const WindowFacts &facts, const QList<DesktopEntries::Entry> &entries)
{
    // A declared ID without an installed entry does not end the search; the weaker facts below
    // still get their turn.
    for (const QString &declared : {facts.gtkApplicationId, facts.kdeDesktopFile}) {
        if (!declared.isEmpty()) {
            if (const DesktopEntries::Entry *e = byId(entries, withSuffix(declared)))
                return e->id;
        }
    }
    // For one class, StartupWMClass is tried on all entries before any ID, so an explicit claim
    // beats a lucky file name. Case is ignored: class "Firefox" fits "firefox.desktop".
    for (const QString &cls : {facts.wmClassName, facts.wmClassInstance}) {
        if (cls.isEmpty())
            continue;
        for (const DesktopEntries::Entry &e : entries) {
            if (!e.startupWMClass.isEmpty() && e.startupWMClass.compare(cls, Qt::CaseInsensitive) == 0)
                return e.id;
        }
        for (const DesktopEntries::Entry &e : entries) {
            if (e.id.compare(withSuffix(cls), Qt::CaseInsensitive) == 0)
                return e.id;
        }
    }
    if (!facts.program.isEmpty()) {
        for (const DesktopEntries::Entry &e : entries) {
            if (e.program == facts.program)
                return e.id;
        }
    }
    return {};
}

bool ActiveApplication::activeWindowFacts(WindowFacts &facts)
{
    // Cleared first, so a false return leaves no facts from an earlier call.
    facts = WindowFacts{};
    // A Wayland session may set DISPLAY too, for its X11 programs, so DISPLAY alone does not prove
    // an X11 session.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !qEnvironmentVariableIsSet("DISPLAY"))
        return false;
#ifdef TEMPELO_HAVE_XCB
    // A connection of its own: asked once a work interval, and the answer
    // does not depend on which display back end the program draws with.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure through a connection object in an error state, which still has
    // to be released.
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray active = property(c, root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    xcb_window_t window = XCB_WINDOW_NONE;
    // Copied rather than cast, as the bytes need not be aligned; a short value leaves `window` at
    // none.
    if (active.size() >= int(sizeof(xcb_window_t)))
        std::memcpy(&window, active.constData(), sizeof window);
    const bool found = window != XCB_WINDOW_NONE;
    if (found) {
        const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
        facts.gtkApplicationId = text(property(c, window, atom(c, "_GTK_APPLICATION_ID"), utf8));
        facts.kdeDesktopFile = text(property(c, window, atom(c, "_KDE_NET_WM_DESKTOP_FILE"), utf8));
        const QByteArray wmClass = property(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        // "navigator\0Firefox\0" splits into "navigator", "Firefox" and an empty rest; value()
        // gives an empty string for a part that is absent.
        const QList<QByteArray> parts = wmClass.split('\0');
        facts.wmClassInstance = QString::fromLocal8Bit(parts.value(0));
        facts.wmClassName = QString::fromLocal8Bit(parts.value(1));
        const QByteArray pid = property(c, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
        if (pid.size() >= 4) {
            quint32 number = 0;
            std::memcpy(&number, pid.constData(), sizeof number);
            // With process 4321 running /usr/bin/kate, the link /proc/4321/exe yields "kate". An
            // unreadable link leaves the program empty, and match() skips that step.
            facts.program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(number)).symLinkTarget().section(QLatin1Char('/'), -1);
        }
    }
    xcb_disconnect(c);
    return found;
#else
    return false;
#endif
}

QString ActiveApplication::identifier()
{
    WindowFacts facts;
    if (!activeWindowFacts(facts))
        return {};
    return match(facts, DesktopEntries::scan());
}
