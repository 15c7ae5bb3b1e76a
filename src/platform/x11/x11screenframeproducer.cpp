#include "platform/x11/x11screenframeproducer.h"

#include <QDebug>

#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// True when the root window's depth stores 32 bits per pixel, which is what the frames carry.
bool rootHas32BitPixels(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const uint8_t depth = xcb_setup_roots_iterator(setup).data->root_depth;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32 && setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    return false;
}

}

X11ScreenFrameProducer::X11ScreenFrameProducer(bool allowSharedMemory)
    : m_allowShm(allowSharedMemory)
{
}

X11ScreenFrameProducer::~X11ScreenFrameProducer()
{
    stop();
    if (m_query)
        xcb_disconnect(m_query);
}

bool X11ScreenFrameProducer::connectQuery(QString *error)
{
    if (m_query)
        return true;
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (const int code = xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        if (error)
            *error = QStringLiteral("Failed to connect to the X server for screen capture (xcb error %1)").arg(code);
        return false;
    }
    m_query = connection;
    m_root = rootOf(connection);
    return true;
}

bool X11ScreenFrameProducer::isSupported(QString *error)
{
    if (!connectQuery(error))
        return false;
    if (!rootHas32BitPixels(m_query)) {
        if (error)
            *error = QStringLiteral("Screen capture needs an X display with 32-bit pixels.");
        return false;
    }
    return true;
}

QList<ScreenMonitor> X11ScreenFrameProducer::monitors()
{
    QList<ScreenMonitor> result;
    if (!connectQuery(nullptr))
        return result;
    xcb_randr_get_monitors_reply_t *reply = xcb_randr_get_monitors_reply(
        m_query, xcb_randr_get_monitors(m_query, m_root, 1), nullptr);
    if (reply) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem; xcb_randr_monitor_info_next(&it)) {
            const xcb_randr_monitor_info_t *info = it.data;
            // The name atom tells monitors apart across layout changes; the position breaks ties.
            const quint64 id = (quint64(info->name) << 32) | (quint64(quint16(info->x)) << 16) | quint16(info->y);
            result.append({ id ? id : 1, QRect(info->x, info->y, info->width, info->height) });
        }
        free(reply);
    }
    if (result.isEmpty()) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_query)).data;
        result.append({ 1, QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels) });
    }
    return result;
}

bool X11ScreenFrameProducer::start(const ScreenMonitor &monitor, FrameHandler handler, QString *error)
{
    stop();
    int screen = 0;
    m_capture = xcb_connect(nullptr, &screen);
    if (const int code = xcb_connection_has_error(m_capture)) {
        xcb_disconnect(m_capture);
        m_capture = nullptr;
        if (error)
            *error = QStringLiteral("Failed to connect to the X server for screen capture (xcb error %1)").arg(code);
        return false;
    }
    m_root = rootOf(m_capture);
    m_monitor = monitor;
    m_handler = std::move(handler);
    m_grabFailures = 0;

    const QSize size = monitor.rect.size();
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    xcb_shm_query_version_reply_t *version = xcb_shm_query_version_reply(m_capture, xcb_shm_query_version(m_capture),
                                                                         nullptr);
    m_useShm = m_allowShm && version != nullptr;
    free(version);
    for (int i = 0; i < BufferCount && m_useShm; ++i) {
        const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void *address = shmId >= 0 ? shmat(shmId, nullptr, 0) : reinterpret_cast<void *>(-1);
        if (address == reinterpret_cast<void *>(-1)) {
            if (shmId >= 0)
                shmctl(shmId, IPC_RMID, nullptr);
            m_useShm = false;
            break;
        }
        const xcb_shm_seg_t segment = xcb_generate_id(m_capture);
        xcb_generic_error_t *attachError = xcb_request_check(
            m_capture, xcb_shm_attach_checked(m_capture, segment, uint32_t(shmId), 0));
        // Marked for removal at once: the segment goes away when both sides detach, even after a crash.
        shmctl(shmId, IPC_RMID, nullptr);
        if (attachError) {
            free(attachError);
            shmdt(address);
            m_useShm = false; // e.g. a remote server that cannot see our memory
            break;
        }
        auto *frame = new ScreenFrameBuffer;
        frame->size = size;
        frame->bytesPerLine = size.width() * 4;
        frame->bits = static_cast<uchar *>(address);
        m_buffers[i] = ScreenFramePtr(frame, [address](ScreenFrameBuffer *p) {
            shmdt(address);
            delete p;
        });
        m_segments[i] = segment;
    }
    if (!m_useShm) {
        for (int i = 0; i < BufferCount; ++i) {
            if (m_segments[i])
                xcb_shm_detach(m_capture, m_segments[i]);
            m_segments[i] = 0;
            m_buffers[i] = ScreenFrameBuffer::allocate(size);
        }
    }
    xcb_flush(m_capture);
    qInfo() << "X11ScreenFrameProducer: capturing" << monitor.rect << (m_useShm ? "with MIT-SHM" : "with GetImage");
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requested = false;
    }
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void X11ScreenFrameProducer::requestFrame()
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requested = true;
    }
    m_requestCv.notify_one();
}

void X11ScreenFrameProducer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_running = false;
    }
    m_requestCv.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    if (m_capture) {
        for (quint32 &segment : m_segments) {
            if (segment)
                xcb_shm_detach(m_capture, segment);
            segment = 0;
        }
        xcb_flush(m_capture);
        xcb_disconnect(m_capture);
        m_capture = nullptr;
    }
    for (ScreenFramePtr &buffer : m_buffers)
        buffer.reset();
    m_handler = nullptr;
}

bool X11ScreenFrameProducer::grab(const ScreenFramePtr &buffer, quint32 segment)
{
    const QRect rect = m_monitor.rect;
    xcb_generic_error_t *error = nullptr;
    if (m_useShm) {
        xcb_shm_get_image_reply_t *reply = xcb_shm_get_image_reply(
            m_capture,
            xcb_shm_get_image(m_capture, m_root, int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                              uint16_t(rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
            &error);
        free(error);
        const bool ok = reply != nullptr;
        free(reply);
        return ok;
    }
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        m_capture,
        xcb_get_image(m_capture, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        &error);
    free(error);
    if (!reply)
        return false;
    const size_t expected = size_t(buffer->bytesPerLine) * size_t(buffer->size.height());
    const bool ok = size_t(xcb_get_image_data_length(reply)) >= expected;
    if (ok)
        std::memcpy(buffer->bits, xcb_get_image_data(reply), expected);
    free(reply);
    return ok;
}

void X11ScreenFrameProducer::run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_requestCv.wait(lock, [this] { return m_requested || !m_running; });
            if (!m_running)
                return;
            m_requested = false;
        }
        // A buffer is free when only the pool holds it; a held one is still pending or being converted. With all
        // held the request is left unanswered: the frame already pending serves it. The first free buffer is taken:
        // a later one (a whole screen of shared memory) is touched only while the ones before it are held, which on
        // a quiet machine is rare.
        for (int index = 0; index < BufferCount; ++index) {
            if (m_buffers[index].use_count() != 1)
                continue;
            std::atomic_thread_fence(std::memory_order_acquire);
            if (grab(m_buffers[index], m_segments[index])) {
                m_handler(m_buffers[index]);
            } else if (++m_grabFailures <= 3) {
                qWarning() << "X11ScreenFrameProducer: grab failed for" << m_monitor.rect;
            }
            if (xcb_connection_has_error(m_capture)) {
                qWarning("X11ScreenFrameProducer: lost the connection to the X server");
                m_running = false;
                return;
            }
            break;
        }
    }
}
