// Printer output to real ports: files, a FIFO, a device that does not exist, a loopback raw
// printer, and the queues of a throwaway CUPS server.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "apoio_impressora.h"
#include "db/erros.h"
#include "saida_impressora.h"

using namespace pesagem;
using namespace pesagem::teste;
using T = DestinoImpressora::Tipo;

namespace {

db::Configuracao configuracao() {
    db::Configuracao c;
    c.paginaCodigo = "Windows-1252";
    c.portasImpressora = db::Configuracao::lerPortas(
        "LPT1=/dev/usb/lp0; \\\\SERVIDOR\\ZEBRA=cups:Zebra_Expedicao; COM2=tcp://127.0.0.1:9100");
    return c;
}

QString mensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}

}  // namespace

TEST(PortaImpressora, cadaTextoDePortaTemSeuDestino) {
    struct Caso {
        const char* porta;
        OperacaoImpressao operacao;
        T tipo;
        const char* alvo;
    };
    const auto texto = OperacaoImpressao::Texto, arquivo = OperacaoImpressao::Arquivo;
    const Caso casos[] = {
        {"GENERIC", texto, T::Spool, "Generic"},
        {"generic", texto, T::Spool, "Generic"},
        {"generic", arquivo, T::Arquivo, "generic"},  // the word counts in enviarImpressora only
        {"TSPRN", texto, T::Pagina, ""},
        {"TSPRN", arquivo, T::Pagina, ""},
        {"tsprn", texto, T::Arquivo, "tsprn"},  // exact case: any other spelling is a file
        {"PRN", arquivo, T::Pagina, ""},
        {"tcp://10.0.0.5:9100", texto, T::Tcp, "10.0.0.5:9100"},
        {"cups:Zebra", arquivo, T::FilaCups, "Zebra"},
        {"/dev/usb/lp1", texto, T::Arquivo, "/dev/usb/lp1"},
        {"lpt1", texto, T::Arquivo, "/dev/usb/lp0"},
        {"LPT1:", arquivo, T::Arquivo, "/dev/usb/lp0"},
        {"\\\\servidor\\zebra", texto, T::FilaCups, "Zebra_Expedicao"},
        {"COM2", arquivo, T::Tcp, "127.0.0.1:9100"},
    };
    for (const Caso& c : casos) {
        const DestinoImpressora d =
            resolverPorta(c.porta, c.operacao, configuracao().portasImpressora);
        EXPECT_EQ(d.tipo, c.tipo) << c.porta;
        EXPECT_EQ(d.alvo, QString(c.alvo)) << c.porta;
    }
    // PRN of a label text is a Windows device name; unmapped Windows names fail.
    for (const char* porta : {"PRN", "LPT2", "COM1", "\\\\OUTRO\\FILA"})
        EXPECT_THROW(
            resolverPorta(porta, OperacaoImpressao::Texto, configuracao().portasImpressora), Erro)
            << porta;
}

class TesteSaida : public ::testing::Test {
protected:
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }
    QTemporaryDir pasta;
    db::Configuracao config = configuracao();
    PrazosImpressora prazos{500, 1000};
};

TEST_F(TesteSaida, arquivoRecebeTextoUtf8ComCrLf) {
    enviarImpressora("^XA^FDAçougue^FS^XZ", arquivo("porta"), config);
    EXPECT_EQ(lerArquivo(arquivo("porta")), QByteArray("^XA^FDA\xC3\xA7ougue^FS^XZ\r\n"));
    // A port naming a plain file keeps the last label only.
    enviarImpressora("segunda", arquivo("porta"), config);
    EXPECT_EQ(lerArquivo(arquivo("porta")), QByteArray("segunda\r\n"));
}

TEST_F(TesteSaida, textoEmBrancoNaoAbreAPorta) {
    enviarImpressora("  \t ", arquivo("nada"), config);
    enviarImpressora("", "/dev/nao-existe/lp9", config);
    EXPECT_FALSE(QFile::exists(arquivo("nada")));
}

TEST_F(TesteSaida, portaQueNaoAbreFalhaComAMensagem) {
    const QString fifo = arquivo("sem-leitor");
    LeitorFifo semLeitor(fifo);
    struct Caso {
        QString porta;
    };
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost, 0);
    const QString recusa = "tcp://127.0.0.1:" + QString::number(fechado.serverPort());
    fechado.close();
    for (const QString& porta : {QString("/dev/nao-existe-lp0"), fifo, recusa, QString("LPT2"),
                                 QString("tcp://127.0.0.1:99999")}) {
        EXPECT_EQ(mensagemDe([&] { enviarImpressora("^XA^XZ", porta, config, prazos); }),
                  "Problemas ao abrir conexão com a porta " + porta + " da impressora !")
            << porta.toStdString();
        EXPECT_EQ(
            mensagemDe([&] { enviarArquivoImpressora(arquivo("linhas"), porta, config, prazos); }),
            "");
    }
    QFile f(arquivo("linhas"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc\r\n");
    f.close();
    EXPECT_EQ(
        mensagemDe([&] { enviarArquivoImpressora(arquivo("linhas"), recusa, config, prazos); }),
        "Problemas ao abrir conexão com a porta " + recusa + " da impressora !");
}

TEST_F(TesteSaida, fifoComLeitorRecebeOTexto) {
    LeitorFifo leitor(arquivo("fila"));
    leitor.ler();
    enviarImpressora("^XA^FDLOTE 12^FS^XZ", leitor.caminho(), config, prazos);
    EXPECT_EQ(leitor.lido(), QByteArray("^XA^FDLOTE 12^FS^XZ\r\n"));
}

// By address and by a name the system knows (localhost, from the hosts file).
TEST_F(TesteSaida, impressoraDeRedeRecebeCadaTrabalho) {
    ImpressoraTcp impressora;
    const QString porNome = QString(impressora.porta()).replace("127.0.0.1", "localhost");
    enviarImpressora("^XA^FD1^FS^XZ", impressora.porta(), config, prazos);
    enviarImpressora("^XA^FD2^FS^XZ", porNome, config, prazos);
    const auto trabalhos = impressora.trabalhos(2);
    ASSERT_EQ(trabalhos.size(), 2);
    EXPECT_EQ(trabalhos[0], QByteArray("^XA^FD1^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[1], QByteArray("^XA^FD2^FS^XZ\r\n"));
}

// A name server that takes the question and never answers, alone in a network and mount
// namespace: the label fails within the connect time-out saying so, where the system's resolver
// would hold it for its own time-out (here 2 tries of 5 s) and then blame a temporary failure.
TEST_F(TesteSaida, servidorDeNomesMudoFalhaNoPrazoDaConexao) {
    if (::geteuid() != 0) GTEST_SKIP() << "unshare -mn e mount --bind pedem root";
    QProcess teste;
    teste.start("unshare", {"-mn", "true"});
    teste.waitForFinished();
    if (teste.exitStatus() != QProcess::NormalExit || teste.exitCode() != 0)
        GTEST_SKIP() << "unshare -mn não permitido aqui: " << teste.readAllStandardError().data();
    QFile resolv(arquivo("resolv.conf"));
    ASSERT_TRUE(resolv.open(QIODevice::WriteOnly));
    resolv.write("nameserver 127.0.0.1\noptions timeout:5 attempts:2\n");
    resolv.close();

    QProcess envio;
    envio.start("unshare",
                {"-mn", "sh", "-c",
                 "ip link set lo up && mount --bind \"$0\" /etc/resolv.conf && exec \"$1\" "
                 "--servidor-de-nomes-mudo tcp://impressora.invalida.test:9100",
                 resolv.fileName(), PESAGEM_ENVIAR_ETIQUETA_TCP});
    ASSERT_TRUE(envio.waitForFinished(120000));
    const QStringList linhas = QString::fromUtf8(envio.readAllStandardOutput()).split('\n');
    EXPECT_EQ(envio.exitCode(), 1) << envio.readAllStandardError().data();
    ASSERT_GE(linhas.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas[0].toStdString(),
              "O servidor de nomes não respondeu a tempo: o endereço da impressora "
              "impressora.invalida.test não foi encontrado");
    // The name server was asked: the fault is its silence, not a lookup that never left.
    EXPECT_NE(linhas[1], "perguntas=0");
    EXPECT_TRUE(linhas[1].startsWith("perguntas=")) << linhas[1].toStdString();
}

// A reader that takes the first 100 bytes of a label and goes away: a FIFO reader that dies, a
// network printer that closes. The send fails with the port's message; nothing ends the process.
TEST_F(TesteSaida, leitorQueSomeNoMeioDaEtiquetaEhUmaFalhaDaPorta) {
    const QString fifo = arquivo("leitor-morre");
    mkfifo(fifo.toLocal8Bit().constData(), 0600);
    const int ouvinte = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::bind(ouvinte, reinterpret_cast<sockaddr*>(&endereco), tamanho), 0);
    ASSERT_EQ(::listen(ouvinte, 1), 0);
    ::getsockname(ouvinte, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    const QString tcp = "tcp://127.0.0.1:" + QString::number(ntohs(endereco.sin_port));
    // The default disposition, as in a host that never set one.
    const auto anterior = ::signal(SIGPIPE, SIG_DFL);
    struct Caso {
        QString porta;
        std::function<int()> abrirLeitor;
        qsizetype tamanho;  // more than the kernel buffers between the two ends
    };
    const Caso casos[] = {
        {fifo, [&] { return ::open(fifo.toLocal8Bit().constData(), O_RDONLY); }, 100 * 1024},
        {tcp, [&] { return ::accept(ouvinte, nullptr, nullptr); }, 64 * 1024 * 1024},
    };
    for (const Caso& c : casos) {
        auto leitor = std::async(std::launch::async, [&] {
            const int fd = c.abrirLeitor();
            char primeiros[100];
            qsizetype lidos = 0;
            while (fd >= 0 && lidos < 100) {
                const ssize_t n = ::read(fd, primeiros + lidos, size_t(100 - lidos));
                if (n <= 0) break;
                lidos += n;
            }
            if (fd >= 0) ::close(fd);
            return lidos;
        });
        const QString etiqueta = "^XA" + QString(c.tamanho, 'X') + "^XZ";
        EXPECT_EQ(mensagemDe([&] { enviarImpressora(etiqueta, c.porta, config, prazos); }),
                  "Problemas ao abrir conexão com a porta " + c.porta + " da impressora !")
            << c.porta.toStdString();
        EXPECT_EQ(leitor.get(), 100);
    }
    ::signal(SIGPIPE, anterior);
    ::close(ouvinte);
}

// A network printer that never accepts: the kernel completes the connection and takes the label
// into its buffers, but nobody reads it. That is a failure, not a label sent.
TEST_F(TesteSaida, impressoraQueNuncaAceitaEhUmaFalha) {
    const int ouvinte = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::bind(ouvinte, reinterpret_cast<sockaddr*>(&endereco), tamanho), 0);
    ASSERT_EQ(::listen(ouvinte, 4), 0);
    ::getsockname(ouvinte, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    const QString porta = "tcp://127.0.0.1:" + QString::number(ntohs(endereco.sin_port));
    EXPECT_EQ(mensagemDe([&] { enviarImpressora("^XA^FD1^FS^XZ", porta, config, prazos); }),
              "Problemas ao abrir conexão com a porta " + porta + " da impressora !");
    ::close(ouvinte);
}

// A network printer that takes a label it will not print: it reads part and closes, closes as
// soon as it accepts, or accepts and never reads. Each is a failed label with why, never a label
// sent; a small label sits whole in the kernel's buffers, so only the printer's close tells.
TEST_F(TesteSaida, impressoraDeRedeQueMenteEhUmaFalha) {
    struct Caso {
        ImpressoraTcp::Modo modo;
        QString motivo;
    };
    const Caso casos[] = {
        {ImpressoraTcp::Modo::LeParte, "fechou a conexão sem ler a etiqueta inteira"},
        {ImpressoraTcp::Modo::FechaSemLer, "fechou a conexão"},
        {ImpressoraTcp::Modo::AceitaSemLer, "tempo esgotado esperando que ela a aceite"},
    };
    for (const Caso& c : casos) {
        ImpressoraTcp impressora;
        impressora.modo = c.modo;
        QString motivo;
        try {
            enviarImpressora("^XA^FO10,10^FDLOTE 12^FS^XZ", impressora.porta(), config, prazos);
        } catch (const FalhaPorta& f) {
            EXPECT_EQ(f.mensagem(), "Problemas ao abrir conexão com a porta " + impressora.porta() +
                                        " da impressora !");
            motivo = f.motivo();
        }
        EXPECT_TRUE(motivo.contains(c.motivo)) << int(c.modo) << ": " << motivo.toStdString();
        EXPECT_EQ(impressora.conexoes(), 1);
    }
}

TEST_F(TesteSaida, arquivoDeRegistrosViraUmaLinhaNaPaginaDeCodigo) {
    struct Caso {
        QByteArray conteudo;  // in Windows-1252
        QByteArray enviado;   // empty: nothing sent
    };
    const Caso casos[] = {
        {"LINHA 1\r\nLINHA 2\r\nLINHA 3\r\n", "LINHA 1LINHA 2LINHA 3\r\n"},
        {"A\xE7ougue  \nB", "A\xE7ougue  B\r\n"},
        {"", ""},
        {"\r\n\r\n", ""},
    };
    for (const Caso& c : casos) {
        QFile::remove(arquivo("saida"));
        QFile f(arquivo("etiqueta_ISENTO"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        EXPECT_TRUE(
            enviarArquivoImpressora(arquivo("etiqueta_ISENTO"), arquivo("saida"), config, prazos));
        EXPECT_EQ(lerArquivo(arquivo("saida")), c.enviado) << c.conteudo.toStdString();
        EXPECT_EQ(QFile::exists(arquivo("saida")), !c.enviado.isEmpty());
    }
    EXPECT_TRUE(enviarArquivoImpressora(arquivo("nao-existe"), arquivo("saida2"), config, prazos));
    EXPECT_FALSE(QFile::exists(arquivo("saida2")));
}

TEST_F(TesteSaida, portaComNomeDeArquivoRelativo) {
    const QString antes = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    enviarImpressora("^XA^XZ", "tsprn", config, prazos);
    QDir::setCurrent(antes);
    EXPECT_EQ(lerArquivo(arquivo("tsprn")), QByteArray("^XA^XZ\r\n"));
}

// The spooler and the page printer on the test CUPS server: Zebra_Expedicao is its default queue,
// Generic_Raw the one whose name holds "Generic".
TEST_F(TesteSaida, spoolerEImpressoraDePaginaNoCups) {
    ASSERT_TRUE(qEnvironmentVariableIsSet("PESAGEM_TEST_CUPS_DIR"))
        << "run through scripts/test.sh";
    const QByteArray zebraAntes = saidaCups("zebra.out", {}, 0);
    // The page printer prints on the current queue: at first the default one.
    enviarImpressora("PRIMEIRA PAGINA\r\n\fSEGUNDA PAGINA", "TSPRN", config, prazos);
    const QByteArray pdf = saidaCups("zebra.out", zebraAntes);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(40).toStdString();
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);
    // "generic" in lower case goes raw, without a line end, to the Generic queue...
    const QByteArray genericAntes = saidaCups("generic.out", {}, 0);
    enviarImpressora("^XA^FDA\xC3\xA7ougue^FS^XZ", "generic", config, prazos);
    EXPECT_EQ(saidaCups("generic.out", genericAntes), QByteArray("^XA^FDA\xC3\xA7ougue^FS^XZ"));
    EXPECT_EQ(impressoraAtual(), "Generic_Raw");
    // ...which then is the process's printer: register files to PRN print there as a page.
    QFile f(arquivo("etiqueta_ISENTO"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("L1\r\nL2\r\n");
    f.close();
    const QByteArray raw = saidaCups("generic.out", {}, 0);
    EXPECT_TRUE(enviarArquivoImpressora(arquivo("etiqueta_ISENTO"), "PRN", config, prazos));
    EXPECT_TRUE(saidaCups("generic.out", raw).startsWith("%PDF"));
    // A Windows share mapped to a queue gets a raw job with the line end.
    const QByteArray zebra = saidaCups("zebra.out", {}, 0);
    enviarImpressora("^XA^XZ", "\\\\SERVIDOR\\ZEBRA", config, prazos);
    EXPECT_EQ(saidaCups("zebra.out", zebra), QByteArray("^XA^XZ\r\n"));
}

// GENERIC when no queue's name holds the fragment: the raw job goes to the current queue.
TEST_F(TesteSaida, spoolerSemFilaDoNomeUsaAFilaAtual) {
    ASSERT_TRUE(qEnvironmentVariableIsSet("PESAGEM_TEST_CUPS_DIR"))
        << "run through scripts/test.sh";
    const QString atual = impressoraAtual();
    ASSERT_TRUE(atual == "Zebra_Expedicao" || atual == "Generic_Raw") << atual.toStdString();
    const QString saida = atual == "Generic_Raw" ? "generic.out" : "zebra.out";
    const QByteArray antes = saidaCups(saida, {}, 0);
    imprimirSpoolRaw("SemFilaComEsteNome", "^XA^FDSEM FILA^FS^XZ");
    EXPECT_EQ(saidaCups(saida, antes), QByteArray("^XA^FDSEM FILA^FS^XZ"));
    EXPECT_EQ(impressoraAtual(), atual);
}

TEST(PortaImpressora, tabelaDasConfiguracoesDaInstalacao) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[station]\ncodepage=Windows-1252\n[printer_ports]\n; a comment\nLPT1 = /dev/usb/lp0\n"
        "\\\\EXPEDICAO\\ZEBRA01 = cups:Zebra_Expedicao\nsem-alvo "
        "=\n[database]\nurl=sqlite:/x.db\n");
    f.close();
    const QByteArray antes = qgetenv("PESAGEM_CONFIG");
    qputenv("PESAGEM_CONFIG", arquivo.toLocal8Bit());
    const db::Configuracao c = db::Configuracao::carregar();
    qputenv("PESAGEM_PRINTER_PORTS", "COM1=tcp://127.0.0.1:9100");
    const db::Configuracao ambiente = db::Configuracao::carregar();
    qunsetenv("PESAGEM_PRINTER_PORTS");
    qputenv("PESAGEM_CONFIG", antes);
    using Par = QPair<QString, QString>;
    EXPECT_EQ(c.portasImpressora, (QList<Par>{{"LPT1", "/dev/usb/lp0"},
                                              {"\\\\EXPEDICAO\\ZEBRA01", "cups:Zebra_Expedicao"}}));
    EXPECT_EQ(ambiente.portasImpressora, (QList<Par>{{"COM1", "tcp://127.0.0.1:9100"}}));
    EXPECT_EQ(
        resolverPorta("\\\\expedicao\\zebra01", OperacaoImpressao::Texto, c.portasImpressora).alvo,
        "Zebra_Expedicao");
}
