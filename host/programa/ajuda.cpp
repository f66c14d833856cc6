/*
 * Builds the Portuguese help texts of the pesagem-abate commands. The option lists describe what a
 * command takes; textoAjuda turns a usage line, a description and one such list into a page, with
 * quebrar folding the running text, and ajudaGeral strings the pages together behind the short
 * usage. run() also parses its command line with opcoesRun, so an entry changed there changes both
 * what is accepted and what the help says.
 */
#include "ajuda.h"

#include <QStringList>

namespace pesagem::programa {

namespace {
// Shared by the option lists so that -h, --help reads the same on every page. To a parser it is a
// plain switch that triggers nothing by itself; run() looks for it with pedeAjuda before parsing.
const QCommandLineOption kAjuda({"h", "help"}, "Mostra esta ajuda.");

// Lines of at most 80 columns; the first starts at coluna, the others are indented to recuo.
QString quebrar(const QString& texto, int coluna, int recuo) {
    // usado is the column reached so far. The text is split at spaces and joined again, so runs of
    // spaces shrink to one, and an empty text gives just the closing newline.
    QString saida;
    int usado = coluna;
    for (const QString& palavra : texto.split(' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: at column 75 a word of 4 still fits (75 + 1 + 4 =
        // 80), one of 5 moves to the next line. While usado equals recuo the line is still empty,
        // so there is neither a break nor a space; a word too long for a whole line is therefore
        // put there uncut instead of leaving blank lines before it.
        if (usado > recuo && usado + 1 + palavra.size() > 80) {
            saida += "\n" + QString(recuo, ' ');
            usado = recuo;
        } else if (usado > recuo) {
            saida += ' ';
            ++usado;
        }
        saida += palavra;
        usado += int(palavra.size());
    }
    return saida + "\n";
}

// Works in two passes, because the description column depends on the longest name: the first
// builds the names and measures them, the second lays out the rows. nomes and opcoes must keep the
// same order, since the second pass pairs them by index.
QString textoAjuda(const QString& uso, const QString& descricao,
                   const QList<QCommandLineOption>& opcoes) {
    QStringList nomes;
    int largura = 0;
    for (const QCommandLineOption& o : opcoes) {
        QStringList formas;
        // One-letter names take one dash, longer ones two, so {"h", "help"} becomes "-h, --help".
        for (const QString& n : o.names()) formas << (n.size() == 1 ? "-" : "--") + n;
        QString nome = formas.join(", ");
        if (!o.valueName().isEmpty()) nome += " " + o.valueName();
        nomes << nome;
        largura = qMax(largura, int(nome.size()));
    }
    QString texto = "uso: " + uso + "\n\n" + quebrar(descricao, 0, 0) + "\nOpções:\n";
    // Two spaces, the padded name and two more put each description at column largura + 4, and the
    // same number as recuo lines up its further lines. In the init-db list the longest name is
    // "--printer-port PORTA" with 20 characters, so descriptions start after 24 columns and have
    // 56 left.
    for (int i = 0; i < opcoes.size(); ++i)
        texto += "  " + nomes[i].leftJustified(largura + 2) +
                 quebrar(opcoes[i].description(), largura + 4, largura + 4);
    return texto;
}
}  // namespace

// An entry is names, description, value name and default. One without a value name, like demo, is
// a switch. textoAjuda prints the value name but not the default, so the description has to state
// the default too, and both must be changed together.
QList<QCommandLineOption> opcoesInitDb() {
    return {
        {"database",
         "Endereço do banco: sqlite:CAMINHO ou postgresql://usuario@host:porta/banco "
         "(padrão: o configurado).",
         "URL"},
        {"demo", "Acrescenta a planta de demonstração e um dia de abate."},
        {"animals", "Animais da sequência de abate do dia (padrão 200).", "N", "200"},
        {"seed", "Semente do dia de demonstração (padrão 1).", "S", "1"},
        {"date", "Data do abate (padrão: hoje).", "AAAA-MM-DD"},
        {"station", "Nome da estação da balança (padrão: o nome desta máquina).", "NOME"},
        {"scale-port", "Porta TCP da balança da estação (padrão 4001).", "PORTA", "4001"},
        {"printer-port", "Porta TCP da impressora de etiquetas da estação (padrão 9100).", "PORTA",
         "9100"},
        {"trace-port",
         "Porta do serviço de rastreabilidade da demonstração em 127.0.0.1 (padrão 4002); a senha "
         "da API vem de PESAGEM_DEMO_TRACE_PASSWORD.",
         "PORTA", "4002"},
        kAjuda,
    };
}

// The defaults of company, language, stop-after, time-limit and size let lerOpcoes convert and
// check them the same way whether or not they were given; 0 in the two limits means no limit.
// database has no default because the configured address takes its place, and an empty screenshot
// means that no picture is wanted.
QList<QCommandLineOption> opcoesRun() {
    return {
        {"database", "Endereço do banco da planta (padrão: o configurado).", "URL"},
        {"company", "Empresa da sessão (padrão 1).", "N", "1"},
        {"language", "Idioma: 1 português, 2 espanhol, 3 inglês (padrão 1).", "N", "1"},
        {"non-modal", "Abre a tela sem modo modal; o programa termina quando ela fecha."},
        {"unattended",
         "Sem operador: sem tela gráfica, caixas e formulários na saída de erros "
         "(respondidos com OK ou Não), pesagem iniciada ao abrir."},
        {"stop-after",
         "Sem operador: fecha a tela depois de N lados gravados (saída 0; 4 se "
         "não chegar a N).",
         "N", "0"},
        {"time-limit",
         "Sem operador: termina depois de S segundos, o que a estação estiver "
         "fazendo (saída 4).",
         "S", "0"},
        {"screenshot",
         "Grava a imagem da tela (PNG) depois de alguns lados pesados do dia de demonstração, "
         "numa planta temporária com o simulador de balança, sem operador; com --language, no "
         "idioma pedido.",
         "ARQUIVO"},
        {"size", "Com --screenshot: tamanho da tela (padrão 1366x768).", "LxA", "1366x768"},
        kAjuda,
    };
}

// Only company has a default here; an option left out otherwise has an empty value, which is not
// the same as a valid one.
QList<QCommandLineOption> opcoesRastreabilidade() {
    return {
        {"database", "Endereço do banco da planta (padrão: o configurado).", "URL"},
        {"company", "Empresa cujas credenciais da API são usadas (padrão 1).", "N", "1"},
        {"date", "Data do abate.", "AAAA-MM-DD"},
        {"lot",
         "classificacao, correlacao, codigos-barras: só este lote, pelo número ou como o serviço "
         "o conhece (ordem de compra-sequência, como 812-3).",
         "LOTE"},
        {"sequence", "consulta-sequencial: número da sequência de abate.", "N"},
        {"side", "consulta-sequencial: banda, 1 (A) ou 2 (B); outro valor é recusado.", "N"},
        {"dry-run",
         "reenviar-pesos: só mostra o que seria enviado. Nas outras operações é recusada."},
        kAjuda,
    };
}

QString ajudaRastreabilidade() {
    return textoAjuda(
        "pesagem-abate rastreabilidade OPERAÇÃO [opções]",
        "Executa uma operação do serviço de rastreabilidade com o cadastro da API ECOTRACE e os "
        "dados do banco da planta; mostra o que foi enviado e o que voltou (do log de "
        "integração) e termina com 1 quando a operação falha. Operações: escala-abate --date D "
        "(a escala do dia, um objeto por lote); classificacao --date D [--lot NUMERO] (um "
        "pedido por lado pesado); correlacao --date D [--lot NUMERO] (um pedido por lote); "
        "codigos-barras --date "
        "D [--lot NUMERO] (pede o código de barras de cada lado pesado e o grava); "
        "consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; reenviar-pesos "
        "--date D [--dry-run] (manda de novo, como peso de resgate e com o peso gravado agora, "
        "cada lado ainda pesado do dia cujo último evento na fila de saída é um relatório de "
        "peso que falhou em todas as tentativas; uma linha por lado e um resumo); pendentes "
        "[--date D] (os eventos da fila de saída ainda por enviar ou que falharam, de todas as "
        "estações, do dia ou de todos os dias; não envia nada). Uma opção que a operação não usa, "
        "ou um valor inválido, é recusada com a saída 2, antes de qualquer envio.",
        opcoesRastreabilidade());
}

QString ajudaInitDb() {
    return textoAjuda("pesagem-abate init-db [opções]",
                      "Cria o esquema do banco da planta ou o atualiza numa transação; --demo "
                      "acrescenta um dia de abate de demonstração.",
                      opcoesInitDb());
}

QString ajudaRun() {
    return textoAjuda("pesagem-abate run [opções]",
                      "Abre a tela de pesagem da estação no banco da planta (criado antes com "
                      "init-db).",
                      opcoesRun());
}

// The lines are broken and aligned by hand and must not go through quebrar, which would collapse
// the runs of spaces that form the columns. run() prints this text after an error in the command
// line, so it is kept short.
QString usoCurto() {
    return "uso: pesagem-abate init-db [opções]   cria ou atualiza o banco da planta\n"
           "     pesagem-abate run [opções]       abre a tela de pesagem da estação\n"
           "     pesagem-abate run --screenshot ARQUIVO.png [--size LxA] [--language N]\n"
           "                                      imagem da tela com o dia de demonstração\n"
           "     pesagem-abate rastreabilidade OPERAÇÃO [opções]\n"
           "                                      uma operação do serviço de rastreabilidade\n"
           "     pesagem-abate --help             esta ajuda; COMANDO --help: a do comando\n";
}

// Each part already ends in a newline, so the single one added between them leaves one blank line.
QString ajudaGeral() {
    return "pesagem-abate: a estação de pesagem de carcaças da linha de abate.\n\n" + usoCurto() +
           "\n" + ajudaInitDb() + "\n" + ajudaRun() + "\n" + ajudaRastreabilidade() + "\n" +
           quebrar(
               "Configuração: o arquivo $PESAGEM_CONFIG, senão "
               "~/.config/pesagem-abate/pesagem-abate.conf, senão "
               "/etc/pesagem-abate/pesagem-abate.conf (INI); as variáveis PESAGEM_DATABASE, "
               "PESAGEM_DB_PASSWORD (ou PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD e "
               "PESAGEM_CODEPAGE valem sobre o arquivo.",
               0, 0);
}

// A plain search instead of a parse, so help is given even when the rest of the line is wrong:
// "--company x --help" shows the page and not an error about x. Only the exact forms count,
// wherever they stand, even where another option expects its value.
bool pedeAjuda(const QStringList& argumentos) {
    for (const QString& a : argumentos)
        if (a == "-h" || a == "--help") return true;
    return false;
}

}  // namespace pesagem::programa
