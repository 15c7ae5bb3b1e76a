// A small window with a password field and a plain text field, for the tests of keystroke muting. Start it with
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that it exposes its widgets on the accessibility bus. It rewrites the state
// file given as its argument whenever something changes, one "name value..." line each:
//   plain X Y W H        the plain field's global geometry
//   password X Y W H     the password field's global geometry
//   focus NAME           "plain", "password" or "none"
//   typed N M            characters in the plain and the password field
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: quorvel_passwordfields STATE_FILE");
        return 2;
    }
    const QString statePath = QString::fromLocal8Bit(argv[1]);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvel password fields"));
    auto *layout = new QVBoxLayout(&window);
    auto *plain = new QLineEdit(&window);
    plain->setAccessibleName(QStringLiteral("Name"));
    auto *password = new QLineEdit(&window);
    password->setAccessibleName(QStringLiteral("Password"));
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(plain);
    layout->addWidget(password);
    window.setGeometry(120, 120, 420, 140);

    QByteArray lastWritten;
    auto writeState = [&] {
        auto geometry = [](const QWidget *w) {
            const QPoint origin = w->mapToGlobal(QPoint(0, 0));
            return QStringLiteral("%1 %2 %3 %4").arg(origin.x()).arg(origin.y()).arg(w->width()).arg(w->height());
        };
        const QWidget *focused = QApplication::focusWidget();
        const QString focus = !window.isActiveWindow() ? QStringLiteral("none")
            : focused == plain                         ? QStringLiteral("plain")
            : focused == password                      ? QStringLiteral("password")
                                                       : QStringLiteral("none");
        const QByteArray state = QStringLiteral("plain %1\npassword %2\nfocus %3\ntyped %4 %5\n")
                                     .arg(geometry(plain), geometry(password), focus)
                                     .arg(plain->text().size())
                                     .arg(password->text().size())
                                     .toUtf8();
        if (state == lastWritten)
            return;
        QSaveFile file(statePath);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(state);
        if (file.commit())
            lastWritten = state;
    };
    // The window manager places and moves the window on its own schedule: look again now and then.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, writeState);
    poll.start(50);
    QObject::connect(&app, &QApplication::focusChanged, &window, writeState);
    QObject::connect(plain, &QLineEdit::textChanged, &window, writeState);
    QObject::connect(password, &QLineEdit::textChanged, &window, writeState);

    window.show();
    return app.exec();
}
