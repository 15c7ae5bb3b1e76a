#include "platform/screengrab.h"

#include "platform/windowstylebackend.h"
#include "platform/x11/x11compositingselection.h"
#include "platform/x11/xcbreply.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

// Memory shared with the X server, in which it leaves the pixels of a grab. It is a file of our own, filled in
// at once (one call rather than a page fault every 4 KiB) and handed to the server as a descriptor.
struct ScreenGrabber::Prepared {
    xcb_connection_t *connection = nullptr;
    QRect area;
    size_t bytes = 0;
    void *address = MAP_FAILED;
    xcb_shm_seg_t segment = 0;
    bool attached = false;

    ~Prepared()
    {
        if (attached) {
            xcb_shm_detach(connection, segment);
            xcb_flush(connection);
        }
        if (address != MAP_FAILED)
            munmap(address, bytes);
    }
};

namespace {

// The picture's memory goes back to the system when the last copy of the picture is gone.
void unmapPicture(void *info)
{
    delete static_cast<ScreenGrabber::Prepared *>(info);
}

xcb_connection_t *qtConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Shared memory serves where the server sees our memory and stores a 24-bit pixel in 32 bits, as Qt's RGB32 does;
// elsewhere (a remote or older server, a scaled screen, another layout) the grab goes through Qt.
bool sharedMemoryUsable(xcb_connection_t *connection, QScreen *screen)
{
    if (screen->devicePixelRatio() != 1.0)
        return false;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *root = xcb_setup_roots_iterator(setup).data;
    if (root->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == root->root_depth)
            thirtyTwoBits = it.data->bits_per_pixel == 32;
    if (!thirtyTwoBits)
        return false;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    // Descriptors can be passed from version 1.2 on.
    static const bool passesDescriptors = [connection] {
        const XcbPtr<xcb_shm_query_version_reply_t> version(
            xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
        return version && (version->major_version > 1 || version->minor_version >= 2);
    }();
    return passesDescriptors;
}

bool compositingManagerRuns(xcb_connection_t *connection)
{
    static const xcb_atom_t selection = compositingSelection(connection);
    if (selection == XCB_NONE)
        return false;
    const XcbPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

xcb_shm_get_image_cookie_t requestPixels(const ScreenGrabber::Prepared &prepared)
{
    const QRect &area = prepared.area;
    return xcb_shm_get_image(prepared.connection, rootOf(prepared.connection), int16_t(area.x()), int16_t(area.y()),
                             uint16_t(area.width()), uint16_t(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                             prepared.segment, 0);
}

std::unique_ptr<ScreenGrabber::Prepared> prepareSharedMemory(QScreen *screen)
{
    xcb_connection_t *connection = qtConnection();
    if (!screen || !connection || !sharedMemoryUsable(connection, screen))
        return nullptr;
    auto prepared = std::make_unique<ScreenGrabber::Prepared>();
    prepared->connection = connection;
    prepared->area = screen->geometry();
    prepared->bytes = size_t(prepared->area.width()) * size_t(prepared->area.height()) * 4;
    const int fd = memfd_create("quorvel-screenshot", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, off_t(prepared->bytes)) == 0)
        prepared->address = mmap(nullptr, prepared->bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
    if (prepared->address == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    prepared->segment = xcb_generate_id(connection);
    // XCB sends the descriptor and closes it; the server maps the memory for itself.
    const XcbPtr<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, prepared->segment, fd, 0)));
    if (error)
        return nullptr;
    prepared->attached = true;
    return prepared;
}

}

ScreenGrabber::ScreenGrabber() = default;

ScreenGrabber::~ScreenGrabber() = default;

void ScreenGrabber::prepare(QScreen *screen)
{
    m_prepared = prepareSharedMemory(screen);
    if (!m_prepared)
        return;
    // A first grab that nobody waits for: the server touches every page of its mapping now, during the caller's
    // wait, instead of during the grab that counts.
    xcb_discard_reply(m_prepared->connection, requestPixels(*m_prepared).sequence);
    xcb_flush(m_prepared->connection);
}

QImage ScreenGrabber::grab(QScreen *screen)
{
    if (!screen)
        return QImage();
    std::unique_ptr<Prepared> prepared = std::move(m_prepared);
    if (!prepared || prepared->area != screen->geometry() || prepared->connection != qtConnection())
        prepared = prepareSharedMemory(screen);
    if (prepared) {
        xcb_generic_error_t *error = nullptr;
        const XcbPtr<xcb_shm_get_image_reply_t> reply(
            xcb_shm_get_image_reply(prepared->connection, requestPixels(*prepared), &error));
        const XcbPtr<xcb_generic_error_t> errorOwner(error);
        if (reply && !error) {
            xcb_shm_detach(prepared->connection, prepared->segment);
            xcb_flush(prepared->connection);
            prepared->attached = false;
            // The unused top byte of a 24-bit pixel is not necessarily set; Qt takes RGB32 as opaque.
            auto *pixel = static_cast<quint32 *>(prepared->address);
            for (quint32 *end = pixel + prepared->bytes / 4; pixel != end; ++pixel)
                *pixel |= 0xff000000u;
            const QRect area = prepared->area;
            Prepared *owner = prepared.release();
            return QImage(static_cast<uchar *>(owner->address), area.width(), area.height(), area.width() * 4,
                          QImage::Format_RGB32, unmapPicture, owner);
        }
    }
    return screen->grabWindow(0).toImage();
}

QImage ScreenGrabber::sampleComposited(QScreen *screen, const QRect &area)
{
    xcb_connection_t *connection = qtConnection();
    if (!screen || !connection || area.isEmpty() || !compositingManagerRuns(connection))
        return QImage();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin(qRound(screen->geometry().x() * ratio), qRound(screen->geometry().y() * ratio));
    const QRect onRoot = area.translated(origin);
    const XcbPtr<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, rootOf(connection), int16_t(onRoot.x()),
                      int16_t(onRoot.y()), uint16_t(onRoot.width()), uint16_t(onRoot.height()), ~0u),
        nullptr));
    // Only compared with another sample: the server's bytes are kept as they come when they fill 32-bit pixels.
    const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
    if (!reply || size_t(xcb_get_image_data_length(reply.get())) != bytes)
        return QImage();
    QImage sample(area.size(), QImage::Format_RGB32);
    std::memcpy(sample.bits(), xcb_get_image_data(reply.get()), bytes);
    return sample;
}

namespace {

// The child of the root that holds this window (its frame, under a reparenting window manager).
xcb_window_t topLevelOf(xcb_connection_t *connection, xcb_window_t window, xcb_window_t root)
{
    for (int depth = 0; window != XCB_NONE && depth < 16; ++depth) {
        const XcbPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == root)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

}

bool ScreenGrabber::excludedWindowOnTop(QScreen *screen, const QRect &area)
{
    xcb_connection_t *connection = qtConnection();
    if (!screen || !connection)
        return true;
    const qreal ratio = screen->devicePixelRatio();
    const QRect onRoot = area.translated(qRound(screen->geometry().x() * ratio),
                                         qRound(screen->geometry().y() * ratio));
    const xcb_window_t root = rootOf(connection);
    QList<xcb_window_t> ours;
    const QList<QWindow *> excluded = windowsExcludedFromCapture();
    for (QWindow *window : excluded) {
        if (window && window->isVisible() && window->handle())
            ours << topLevelOf(connection, xcb_window_t(window->winId()), root);
    }
    const XcbPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return true;
    // Children come from the bottom of the stack to the top: what lies over our highest window in the area counts.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    bool oursBelow = false;
    for (int i = 0; i < count; ++i) {
        if (ours.contains(children[i])) {
            oursBelow = true;
            continue;
        }
        if (!oursBelow)
            continue;
        const XcbPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE
            || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const XcbPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr));
        if (geometry && QRect(geometry->x, geometry->y, geometry->width, geometry->height).intersects(onRoot))
            oursBelow = false; // covered: only one of ours higher up would show the area again
    }
    return oursBelow;
}
