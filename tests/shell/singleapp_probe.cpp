// Starts an application object of the identifier given as first argument and
// prints "first" or "running". The first copy listens for messages (unless
// PROBE_DEAF is set; PROBE_LISTEN_AFTER_MS later than at once), takes them once PROBE_ACCEPT_AFTER_MS have passed (at
// once without it), prints each as "message <text>" with line breaks shown
// as "\n", and keeps running until it is killed. With PROBE_REFUSE set it
// refuses the messages instead and ends normally after PROBE_ACCEPT_AFTER_MS.
// A later copy given a message as second argument hands it over and prints
// "handed over", or "not handed over" with exit code 1.
#include "QtSingleApplication.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QString id = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    const QString message = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QtSingleApplication application(id, argc, argv);
    const bool running = application.isRunning();
    std::printf("%s\n", running ? "running" : "first");
    std::fflush(stdout);
    if (running) {
        if (message.isNull())
            return 0;
        const bool handedOver = application.sendMessage(message, 10000);
        std::printf("%s\n", handedOver ? "handed over" : "not handed over");
        return handedOver ? 0 : 1;
    }
    // PROBE_DEAF stands for a copy that cannot take messages.
    if (!qEnvironmentVariableIsSet("PROBE_DEAF"))
        QTimer::singleShot(qEnvironmentVariableIntValue("PROBE_LISTEN_AFTER_MS"), &application,
                           &QtSingleApplication::listenForMessages);
    QObject::connect(&application, &QtSingleApplication::messageReceived, [](const QString& received) {
        std::printf("message %s\n", QString(received).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
        std::fflush(stdout);
    });
    const int answerAfter = qEnvironmentVariableIntValue("PROBE_ACCEPT_AFTER_MS");
    if (qEnvironmentVariableIsSet("PROBE_REFUSE")) {
        QTimer::singleShot(answerAfter, &application, [&application] {
            application.stopListening();
            QCoreApplication::quit();
        });
    } else {
        QTimer::singleShot(answerAfter, &application, &QtSingleApplication::acceptMessages);
    }
    QTimer::singleShot(60000, &application, &QCoreApplication::quit);
    const int result = QApplication::exec();
    application.stopListening();
    return result;
}
