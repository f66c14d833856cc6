// Test entry point: an offscreen Qt application unless a platform is set, and the settings the
// test databases are created with.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("PESAGEM_ROLE_PASSWORD"))
        qputenv("PESAGEM_ROLE_PASSWORD", "senha-do-papel-nos-testes");
    // Printing goes to the throwaway CUPS server of the test command, never to the machine's own.
    if (qEnvironmentVariableIsSet("PESAGEM_TEST_CUPS_SERVER"))
        qputenv("CUPS_SERVER", qgetenv("PESAGEM_TEST_CUPS_SERVER"));
    else
        qputenv("CUPS_SERVER", "127.0.0.1:1");
    // The programs the tests start speak Portuguese unless a test asks for another language.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
    // Tests never read the user's own configuration file.
    qputenv("PESAGEM_CONFIG", "/dev/null");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
