// A scale that floods the station: the real screen (its widgets on the offscreen platform, its
// TCP link, parser and weighing routine) reads a loopback scale that sends N frames a second for
// S seconds. Each frame's weight is its own number in tenths of a kilogram and never stable, so
// nothing is recorded and the weight the parser read last tells which frame the station has
// handled. Prints the frames handled per second during the flood, the station's CPU, how far
// behind the scale it was when the flood ended and how long it took to catch up, and whether the
// display shows the newest reading.
//
//   bench_quadros [--fps N] [--segundos S] [--postgres]    (default 5000 frames/s for 10 s)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <thread>

#include "consulta.h"
#include "controlador_pesagem.h"
#include "dia_bench.h"
#include "erros.h"
#include "interface_usuario.h"
#include "linha_comando.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;

namespace {

// The demo scale's frame: start character, stability, six digits, " kg", line end.
QByteArray quadro(qint64 numero) {
    QByteArray corpo(12, ' ');
    corpo[0] = 'M';
    corpo.replace(1, 6, QByteArray::number(numero % 1000000).rightJustified(6, '0'));
    corpo.replace(7, 3, " kg");
    corpo.replace(10, 2, "\r\n");
    return char(2) + corpo;
}

// The scale: listens on a free loopback port, sends to the newest client. Once started, frame n
// (from 1) is due n / fps seconds later; what the socket does not take waits in a buffer, so
// that the frames' times are the scale's and not the station's.
class Balanca {
public:
    Balanca(int fps, int segundos) : fps_(fps), total_(qint64(fps) * segundos) {
        escuta_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(escuta_, 4) != 0)
            throw Erro("a balança não conseguiu escutar");
        socklen_t n = sizeof a;
        getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        fcntl(escuta_, F_SETFL, O_NONBLOCK);
        fio_ = std::thread([this] { rodar(); });
    }
    ~Balanca() {
        fim_ = true;
        fio_.join();
        if (cliente_ >= 0) close(cliente_);
        close(escuta_);
    }
    int porta() const { return porta_; }
    void iniciar() { iniciado_ = true; }
    qint64 total() const { return total_; }
    qint64 gerados() const { return gerados_; }
    double segundosDe(qint64 n) const { return double(n) / fps_; }

private:
    void rodar() {
        QByteArray pendente;
        QElapsedTimer relogio;
        while (!fim_) {
            if (const int c = accept(escuta_, nullptr, nullptr); c >= 0) {
                if (cliente_ >= 0) close(cliente_);
                cliente_ = c;
                fcntl(cliente_, F_SETFL, O_NONBLOCK);
                pendente.clear();
            }
            if (iniciado_ && !relogio.isValid()) relogio.start();
            if (relogio.isValid()) {
                const qint64 devidos =
                    std::min(total_, qint64(relogio.nsecsElapsed() / 1e9 * fps_));
                for (qint64 n = gerados_ + 1; n <= devidos; ++n) pendente += quadro(n);
                gerados_ = devidos;
            }
            if (cliente_ >= 0 && !pendente.isEmpty()) {
                const ssize_t k =
                    send(cliente_, pendente.constData(), size_t(pendente.size()), MSG_NOSIGNAL);
                if (k > 0) pendente.remove(0, k);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    const int fps_;
    const qint64 total_;
    int escuta_ = -1, cliente_ = -1, porta_ = 0;
    std::atomic<bool> iniciado_{false}, fim_{false};
    std::atomic<qint64> gerados_{0};
    std::thread fio_;
};

double cpuDoFio() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

const char* const kUso =
    "uso: bench_quadros [--fps N] [--segundos S] [--postgres]\n"
    "Uma balança que inunda a estação: a tela real (no QPA offscreen, com o enlace TCP, o leitor\n"
    "e a rotina de pesagem) lê uma balança de loopback que manda N quadros por segundo durante S\n"
    "segundos, nenhum estável. Mostra os quadros tratados por segundo, a CPU da estação, o\n"
    "atraso no fim da inundação, quanto levou para alcançar e se a tela mostra a última leitura.\n"
    "  --fps N        quadros por segundo (padrão 5000)\n"
    "  --segundos S   duração da inundação (padrão 10)\n"
    "  --postgres     o dia no servidor de PESAGEM_TEST_PG_URL em vez de SQLite\n";

}  // namespace

int main(int argc, char** argv) {
    if (bench::pedeAjuda(argc, argv)) {
        std::fputs(kUso, stdout);
        return 0;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::prepararAmbiente();
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{"fps", "", "N"}, {"segundos", "", "S"}, {"postgres", ""}});
    int fps = 5000, segundos = 10;
    QString erro = bench::analisar(p, app.arguments());
    if (erro.isEmpty()) erro = bench::lerInteiro(p, "fps", 1, fps);
    if (erro.isEmpty()) erro = bench::lerInteiro(p, "segundos", 1, segundos);
    if (!erro.isEmpty()) return bench::linhaErrada("bench_quadros", erro, kUso);
    const bool postgres = p.isSet("postgres");
    try {
        Balanca balanca(fps, segundos);
        bench::Dia& dia = bench::dia(postgres, 100);
        db::TQuery porta(dia.conexao(), {},
                         "UPDATE parametro_balanca_item SET ip = '127.0.0.1', ip_porta = :p");
        porta.setParam("p", balanca.porta());
        porta.ExecSQL();

        InterfaceUsuarioTexto ui;
        TF_PesagemAbateNovo tela(nullptr, &ui);
        tela.show();
        ControladorPesagemAbate& c = tela.controlador();
        c.btnIniciarPesagemClick();
        auto tratado = [&] { return std::llround(c.balanca().parser().Peso() * 10); };

        QElapsedTimer relogio;
        double cpu0 = 0, cpuFlood = 0, tratadosPorSegundo = 0, atrasoNoFim = 0, alcancou = -1;
        qint64 atrasoQuadros = 0;
        QTimer amostra;
        amostra.setInterval(5);
        QObject::connect(&amostra, &QTimer::timeout, [&] {
            const double t = relogio.nsecsElapsed() / 1e9;
            if (t < segundos) return;
            const qint64 n = tratado();
            if (tratadosPorSegundo == 0) {  // the flood has just ended
                cpuFlood = cpuDoFio() - cpu0;
                tratadosPorSegundo = n / t;
                atrasoQuadros = balanca.total() - n;
                atrasoNoFim = t - balanca.segundosDe(n);
            }
            if (n >= balanca.total() || t > segundos + 120) {
                alcancou = n >= balanca.total() ? t - segundos : -1;
                amostra.stop();
                QTimer::singleShot(100, &app, &QCoreApplication::quit);  // a refresh later
            }
        });
        // Weighing has started; the flood begins once the link is up.
        QTimer::singleShot(1000, [&] {
            cpu0 = cpuDoFio();
            relogio.start();
            balanca.iniciar();
            amostra.start();
        });
        app.exec();

        // The controller's reading of the last frame, as the display must show it.
        const bool mostra =
            tratado() == balanca.total() && tela.lblPesoLiquido()->text() == c.pesoMostrado();
        std::printf(
            "%d quadros/s durante %d s (%s): %lld quadros enviados\n"
            "tratados por segundo durante a enxurrada: %.0f; CPU da estação %.0f %% de um núcleo\n"
            "atraso no fim da enxurrada: %lld quadros (%.3f s); em dia %s\n"
            "o mostrador exibe o último peso: %s (%s)\n",
            fps, segundos, postgres ? "PostgreSQL" : "SQLite",
            static_cast<long long>(balanca.total()), tratadosPorSegundo, 100 * cpuFlood / segundos,
            static_cast<long long>(atrasoQuadros), atrasoNoFim,
            alcancou < 0 ? "nunca"
                         : qPrintable(QString("%1 s depois do fim").arg(alcancou, 0, 'f', 3)),
            mostra ? "sim" : "não", qPrintable(tela.lblPesoLiquido()->text()));
        bench::apagarBancosPg();
        return alcancou >= 0 && mostra ? 0 : 1;
    } catch (const Erro& e) {
        std::fprintf(stderr, "bench_quadros: %s\n", e.what());
        return 1;
    }
}
