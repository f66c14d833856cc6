// Sends one label to a printer port, as the station does, and prints why it failed. With
// --servidor-de-nomes-mudo it first takes UDP 127.0.0.1:53 (in a network namespace of its own)
// and reads every question without answering, counting them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTextStream>
#include <atomic>
#include <thread>

#include "saida_impressora.h"

using namespace pesagem;

namespace {

std::atomic<int> perguntas{0};

bool calarServidorDeNomes() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(53);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    std::thread([fd] {
        char pergunta[512];
        while (::recv(fd, pergunta, sizeof pergunta, 0) >= 0) ++perguntas;
    }).detach();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream saida(stdout);
    if (args.removeAll("--servidor-de-nomes-mudo") && !calarServidorDeNomes()) {
        saida << "não foi possível ocupar 127.0.0.1:53\n";
        return 2;
    }
    if (args.size() != 1) {
        saida << "uso: enviar-etiqueta-tcp [--servidor-de-nomes-mudo] PORTA\n";
        return 2;
    }
    try {
        enviarImpressora("^XA^FD1^FS^XZ", args[0], db::Configuracao{}, PrazosImpressora{500, 1000});
    } catch (const FalhaPorta& f) {
        saida << f.motivo() << "\nperguntas=" << perguntas << "\n";
        return 1;
    }
    saida << "impressa\n";
    return 0;
}
