/*
 * Builds the option lists and the help texts of the pesagem-abate commands. A list function
 * returns the options of one command, and its help function hands that same list, with a usage
 * line and a description, to one formatter that aligns the names and wraps the descriptions at 80
 * columns. balanca.cpp gives its list to the parser as well, so an option added there is both
 * accepted and explained. Nothing is kept between calls: lists and texts are built afresh through
 * Textos::tr each time. The general help joins the short usage and the helps of the commands into
 * one text.
 */
#include "ajuda.h"

#include <QStringList>

#include "textos.h"

namespace pesagem::programa {

namespace {
// Has two names, which textoAjuda joins as "-h, --help". opcoesEstacao() leaves this option out
// because its entries are placed inside other lists, and QCommandLineParser refuses a name that is
// added twice.
QCommandLineOption opcaoAjuda() { return {{"h", "help"}, Textos::tr("Mostra esta ajuda.")}; }

// Lines of at most 80 columns; the first starts at coluna, the others are indented to recuo.
QString quebrar(const QString& texto, int coluna, int recuo) {
    QString saida;
    // usado is the column the current line has reached, indentation included. The callers here
    // pass the same value for coluna and recuo, having already written the text to the left of
    // coluna themselves.
    int usado = coluna;
    // Only the space separates words, and runs of spaces shrink to one. A line break inside texto
    // would stay within a word and be counted as width, so texts passed here should be a single
    // paragraph.
    for (const QString& palavra : texto.split(' ', Qt::SkipEmptyParts)) {
        // usado > recuo means the line already holds a word. Without that test a word too long for
        // the line would first produce an empty line; as it is, such a word stands whole on its
        // own line and runs past column 80. With usado at 75, a word of 4 letters gives 75 + 1 + 4
        // = 80 and stays; one of 5 gives 81 and moves down.
        if (usado > recuo && usado + 1 + palavra.size() > 80) {
            saida += "\n" + QString(recuo, ' ');
            usado = recuo;
        } else if (usado > recuo) {
            // The space is written only between two words of the same line, so no line begins or
            // ends with one. It is counted in usado, to match the + 1 of the test above.
            saida += ' ';
            ++usado;
        }
        saida += palavra;
        usado += int(palavra.size());
    }
    // The text ends in a line break in every case, and an empty one yields just that break.
    // textoAjuda relies on it to put each option on a line of its own.
    return saida + "\n";
}

// Works in two passes, because the column where the descriptions start depends on the widest
// option name: the first pass builds the names and measures them, the second pads them and adds
// the wrapped descriptions. The usage line is not wrapped, so uso has to fit the line by itself.
QString textoAjuda(const QString& uso, const QString& descricao,
                   const QList<QCommandLineOption>& opcoes) {
    QStringList nomes;
    int largura = 0;
    for (const QCommandLineOption& o : opcoes) {
        QStringList formas;
        // One-letter names get one dash and longer ones two, the way the parser expects them to be
        // typed.
        for (const QString& n : o.names()) formas << (n.size() == 1 ? "-" : "--") + n;
        QString nome = formas.join(", ");
        // An empty value name marks a switch that takes no value. An option that does take one
        // must be given a value name in its list, or the parser would not read a value for it and
        // the help would show none.
        if (!o.valueName().isEmpty()) nome += " " + o.valueName();
        nomes << nome;
        largura = qMax(largura, int(nome.size()));
    }
    QString texto = Textos::tr("uso: ") + uso + "\n\n" + quebrar(descricao, 0, 0) + "\n" +
                    Textos::tr("Opções:") + "\n";
    // nomes has one entry for each option in the same order, so i serves both lists. The two
    // leading spaces and the padding of largura + 2 put the description at column largura + 4,
    // which is also the indentation of its further lines. In the list of estado the widest name is
    // "--date AAAA-MM-DD", 17 characters, so descriptions start at column 21 and have 59 columns.
    for (int i = 0; i < opcoes.size(); ++i)
        texto += "  " + nomes[i].leftJustified(largura + 2) +
                 quebrar(opcoes[i].description(), largura + 4, largura + 4);
    return texto;
}
}  // namespace

// The fourth value of an entry is the default that the parser's value() returns when the option is
// absent, while isSet() still says false. The same number is written out in the description, so
// the two must be changed together, as with the 200 of animals. database, date and station have no
// default here because theirs depends on the configuration, the day or the machine; the command
// has to supply it.
QList<QCommandLineOption> opcoesInitDb() {
    return {
        {"database",
         Textos::tr("Endereço do banco: sqlite:CAMINHO ou postgresql://usuario@host:porta/banco "
                    "(padrão: o configurado)."),
         Textos::tr("URL")},
        {"demo", Textos::tr("Acrescenta a planta de demonstração e um dia de abate.")},
        {"animals", Textos::tr("Animais da sequência de abate do dia (padrão 200)."),
         Textos::tr("N"), "200"},
        {"seed", Textos::tr("Semente do dia de demonstração (padrão 1)."), Textos::tr("S"), "1"},
        {"date", Textos::tr("Data do abate (padrão: hoje)."), Textos::tr("AAAA-MM-DD")},
        {"station", Textos::tr("Nome da estação da balança (padrão: o nome desta máquina)."),
         Textos::tr("NOME")},
        {"scale-port", Textos::tr("Porta TCP da balança da estação (padrão 4001)."),
         Textos::tr("PORTA"), "4001"},
        {"printer-port",
         Textos::tr("Porta TCP da impressora de etiquetas da estação (padrão 9100)."),
         Textos::tr("PORTA"), "9100"},
        {"trace-port",
         Textos::tr("Porta do serviço de rastreabilidade da demonstração em 127.0.0.1 (padrão "
                    "4002); a senha "
                    "da API vem de PESAGEM_DEMO_TRACE_PASSWORD."),
         Textos::tr("PORTA"), "4002"},
        opcaoAjuda(),
    };
}

// The parser does not know that some options only make sense with others, such as size with
// screenshot; only the descriptions say it. size returns 1366x768 even when no screenshot is asked
// for, so its presence has to be tested with isSet(). stop-after and time-limit return 0 when they
// are absent.
QList<QCommandLineOption> opcoesRun() {
    return {
        {"database", Textos::tr("Endereço do banco da planta (padrão: o configurado)."),
         Textos::tr("URL")},
        {"company", Textos::tr("Empresa da sessão (padrão 1)."), Textos::tr("N"), "1"},
        {"language",
         Textos::tr("Idioma: 1 português, 2 espanhol, 3 inglês (padrão: o do ambiente, pelas "
                    "variáveis LC_ALL, LC_MESSAGES ou LANG; português quando não é um dos três)."),
         Textos::tr("N")},
        {"non-modal",
         Textos::tr("Abre a tela sem modo modal; o programa termina quando ela fecha.")},
        {"unattended",
         Textos::tr("Sem operador: sem tela gráfica, caixas e formulários na saída de erros "
                    "(respondidos com OK ou Não), pesagem iniciada ao abrir.")},
        {"stop-after",
         Textos::tr("Sem operador: fecha a tela depois de N lados gravados (saída 0; 4 se "
                    "não chegar a N)."),
         Textos::tr("N"), "0"},
        {"time-limit",
         Textos::tr("Sem operador: termina depois de S segundos, o que a estação estiver "
                    "fazendo (saída 4)."),
         Textos::tr("S"), "0"},
        {"screenshot",
         Textos::tr(
             "Grava a imagem da tela (PNG) depois de alguns lados pesados do dia de demonstração, "
             "numa planta temporária com o simulador de balança, sem operador; com --language, no "
             "idioma pedido."),
         Textos::tr("ARQUIVO")},
        {"size", Textos::tr("Com --screenshot: tamanho da tela (padrão 1366x768)."),
         Textos::tr("LxA"), "1366x768"},
        {"metrics",
         Textos::tr("Serve as métricas da estação no formato do Prometheus em "
                    "http://ENDEREÇO:PORTA/metrics e a sua saúde em /healthz (200 com a tela "
                    "aberta, 503 e o motivo com o banco perdido). Só a porta: em 127.0.0.1; "
                    "0.0.0.0:PORTA para a rede; porta 0: uma livre, dita na saída. Vale sobre a "
                    "configuração metrics/listen (padrão: desligado)."),
         Textos::tr("ENDEREÇO:PORTA")},
        opcaoAjuda(),
    };
}

// One list serves all the operations, so a parser given it accepts any of these options with any
// operation. The help promises that an option the operation does not use is refused, which
// therefore has to be checked after parsing. Unlike the date of the other lists, this one states
// no default, and value() returns an empty text when it is missing.
QList<QCommandLineOption> opcoesRastreabilidade() {
    return {
        {"database", Textos::tr("Endereço do banco da planta (padrão: o configurado)."),
         Textos::tr("URL")},
        {"company", Textos::tr("Empresa cujas credenciais da API são usadas (padrão 1)."),
         Textos::tr("N"), "1"},
        {"date", Textos::tr("Data do abate."), Textos::tr("AAAA-MM-DD")},
        {"lot",
         Textos::tr("classificacao, correlacao, codigos-barras: só este lote, pelo número ou como "
                    "o serviço "
                    "o conhece (ordem de compra-sequência, como 812-3)."),
         Textos::tr("LOTE")},
        {"sequence", Textos::tr("consulta-sequencial: número da sequência de abate."),
         Textos::tr("N")},
        {"side", Textos::tr("consulta-sequencial: banda, 1 (A) ou 2 (B); outro valor é recusado."),
         Textos::tr("N")},
        {"dry-run",
         Textos::tr(
             "reenviar-pesos: só mostra o que seria enviado. Nas outras operações é recusada.")},
        opcaoAjuda(),
    };
}

// The date has no default value in the list, so an absent one can be told from a typed one; the
// day is then taken from the database clock, as the description says, and not from this machine.
QList<QCommandLineOption> opcoesEstado() {
    return {
        {"database", Textos::tr("Endereço do banco da planta (padrão: o configurado)."),
         Textos::tr("URL")},
        {"date", Textos::tr("O dia (padrão: hoje, pelo relógio do banco)."),
         Textos::tr("AAAA-MM-DD")},
        opcaoAjuda(),
    };
}

// The one-minute limit, the marks and the exit statuses are plain text here, not taken from any
// constant. A change to them in the command has to be repeated in this description.
QString ajudaEstado() {
    return textoAjuda(
        Textos::tr("pesagem-abate estado [--database URL] [--date D]"),
        Textos::tr(
            "Mostra cada estação de trabalho da planta que pesou no dia ou está rodando, como "
            "ela se anunciou por último (cada estação aberta grava o seu sinal de vida a cada "
            "poucos segundos): desde quando roda, os lados gravados no dia e o último, com a "
            "hora; as ligações com a balança, o banco, a impressora e a rastreabilidade; os "
            "eventos da sua fila de rastreabilidade pendentes e os do dia que falharam. Uma "
            "estação sem sinal há mais de um minuto é marcada SEM SINAL; uma cuja tela fechou, "
            "encerrada. Saída 1 quando o banco não pode ser lido, 2 para opções erradas."),
        opcoesEstado());
}

// The options each operation takes are spelled out in the description because the option list
// cannot express them. A new operation needs its entry here, and its options in
// opcoesRastreabilidade(). The whole text is wrapped as one paragraph, so the breaks between the
// string pieces do not show in the output.
QString ajudaRastreabilidade() {
    return textoAjuda(
        Textos::tr("pesagem-abate rastreabilidade OPERAÇÃO [opções]"),
        Textos::tr(
            "Executa uma operação do serviço de rastreabilidade com o cadastro da API ECOTRACE e "
            "os "
            "dados do banco da planta; mostra o que foi enviado e o que voltou (do log de "
            "integração) e termina com 1 quando a operação falha. Operações: escala-abate --date D "
            "(a escala do dia, um objeto por lote); classificacao --date D [--lot NUMERO] (um "
            "pedido por lado pesado); correlacao --date D [--lot NUMERO] (um pedido por lote); "
            "codigos-barras --date "
            "D [--lot NUMERO] (pede o código de barras de cada lado pesado e o grava); "
            "consulta-sequencial --date D --sequence N --side S; cancela-peso-morto; "
            "reenviar-pesos "
            "--date D [--dry-run] (manda de novo, como peso de resgate e com o peso gravado agora, "
            "cada lado ainda pesado do dia cujo último evento na fila de saída é um relatório de "
            "peso que falhou em todas as tentativas; uma linha por lado e um resumo); pendentes "
            "[--date D] (os eventos da fila de saída ainda por enviar ou que falharam, de todas as "
            "estações, do dia ou de todos os dias; não envia nada). Uma opção que a operação não "
            "usa, "
            "ou um valor inválido, é recusada com a saída 2, antes de qualquer envio."),
        opcoesRastreabilidade());
}

namespace {
// The plant database, the company and the workstation a commissioning command works on.
QList<QCommandLineOption> opcoesEstacao() {
    // The callers take these entries by position, as [0], [1] and [2]. An entry added here reaches
    // no command until it is also taken there, and a changed order changes the order of their
    // help. Only company carries a default value; without station, the command falls back on the
    // name of the machine.
    return {
        {"database", Textos::tr("Endereço do banco da planta (padrão: o configurado)."),
         Textos::tr("URL")},
        {"company", Textos::tr("Empresa da estação (padrão 1)."), Textos::tr("N"), "1"},
        {"station",
         Textos::tr("Estação de trabalho cujos parâmetros valem (padrão: o nome desta máquina)."),
         Textos::tr("NOME")},
    };
}
}  // namespace

// Holds the options of both monitor and detectar. Which of them belongs to which operation is
// decided by balanca() after parsing, from two lists of names there; an option added here for one
// operation must be entered in its list too, or the other operation would take it and ignore it.
// The default of choice is not in the entry but in detectar(), which starts from candidate 1.
QList<QCommandLineOption> opcoesBalanca() {
    // An initializer list cannot take in another list whole, hence the entries one by one. Each
    // call builds the three options again, and the chosen one is copied out of the temporary list.
    return {
        opcoesEstacao()[0],
        opcoesEstacao()[1],
        opcoesEstacao()[2],
        {"capture",
         Textos::tr("monitor: grava os bytes recebidos, com a hora de chegada, neste arquivo. "
                    "detectar: lê os bytes deste arquivo."),
         Textos::tr("ARQUIVO")},
        {"seconds", Textos::tr("monitor: termina depois de S segundos."), Textos::tr("S")},
        {"frames", Textos::tr("monitor: termina depois de N quadros."), Textos::tr("N")},
        {"window",
         Textos::tr("monitor: mostra o mesmo numa janela em vez do terminal (precisa de uma "
                    "tela).")},
        {"poll",
         Textos::tr(
             "Pergunta o peso ({RW}) como a estação pergunta a um indicador Tru-Test, que só "
             "responde quando perguntado, a cada SLEEP ms (50 sem SLEEP); também numa "
             "ligação TCP.")},
        {"listen",
         Textos::tr("detectar: escuta a ligação da estação por S segundos em vez de ler uma "
                    "captura."),
         Textos::tr("S")},
        {"known-weight",
         Textos::tr("detectar: o peso (kg) que a balança mostrava estável durante a captura; "
                    "decide as casas decimais."),
         Textos::tr("KG")},
        {"choice", Textos::tr("detectar: o candidato a mostrar em detalhe e gravar (padrão 1)."),
         Textos::tr("N")},
        {"apply",
         Textos::tr("detectar: mostra a mudança e grava o candidato nos parâmetros da estação.")},
        {{"h", "help"}, Textos::tr("Mostra esta ajuda.")},
    };
}

// Besides answering --help, this text is written to the error output when the command line of
// balanca is refused, after the line that gives the reason.
QString ajudaBalanca() {
    return textoAjuda(
        Textos::tr("pesagem-abate balanca monitor|detectar [opções]"),
        Textos::tr(
            "Para comissionar a balança da estação. monitor abre a ligação da estação (serial ou "
            "TCP, como a tela de pesagem) e mostra ao vivo os bytes recebidos, com os caracteres "
            "de controle visíveis, cada quadro que o leitor da estação corta e o que lê dele "
            "(peso, estabilidade, zero), quadros por segundo e o tempo desde o anterior; "
            "--capture guarda os bytes para detectar e para o --replay do simulador de balança. "
            "detectar acha os leiautes de quadro que explicam uma captura (--capture) ou o que a "
            "ligação recebe (--listen), do melhor para o pior, mostra como a estação leria os "
            "quadros com cada um e, com --apply, mostra a mudança e grava o escolhido nos "
            "parâmetros da estação. Saída 1 quando não decide (diz o que falta), 2 para opções "
            "erradas."),
        opcoesBalanca());
}

// The defaults of side, kill-sequence, date and dpi stand only in the descriptions: value()
// returns an empty text for them, and the command has to fill them in. That of dpi comes from the
// parameters of the station, so it cannot be a fixed value here.
QList<QCommandLineOption> opcoesEtiqueta() {
    return {
        opcoesEstacao()[0],
        opcoesEstacao()[1],
        opcoesEstacao()[2],
        {"layout", Textos::tr("Número do layout de etiqueta (LAYOUT_EXP)."), Textos::tr("N")},
        {"kill-sequence", Textos::tr("Sequência de abate do lado (padrão: o último lado pesado)."),
         Textos::tr("S")},
        {"side", Textos::tr("Banda do lado: A ou B (padrão A)."), Textos::tr("A|B")},
        {"date", Textos::tr("Data do abate da sequência (padrão: hoje)."),
         Textos::tr("AAAA-MM-DD")},
        {"png", Textos::tr("Grava a imagem da etiqueta neste arquivo PNG."), Textos::tr("ARQUIVO")},
        {"dpi",
         Textos::tr("Resolução da impressora: 203, 300 ou 600 (padrão: a da estação, "
                    "RESOLUCAO_IMPRESSORA_ZEBRA)."),
         Textos::tr("DPI")},
        opcaoAjuda(),
    };
}

// The usage line names --layout and --png outside the brackets to show that they are required. The
// option list has no way to mark this, so the parser does not report them when they are missing.
QString ajudaEtiqueta() {
    return textoAjuda(
        Textos::tr("pesagem-abate etiqueta previa --layout N [opções] --png ARQUIVO"),
        Textos::tr(
            "Prévia de uma etiqueta sem impressora: preenche o layout para um lado pesado (ou, "
            "quando o lado ainda não foi pesado, para um peso de demonstração numa transação "
            "desfeita no fim) exatamente como a estação, e desenha o ZPL na resolução da "
            "impressora: textos, blocos, caixas e linhas, Code 128, EAN-13 e QR. Os comandos que "
            "não sabe desenhar são listados. Um layout de registros mostra as suas linhas com os "
            "bytes na página de código da planta. Nada é impresso, nem marcado como usado."),
        opcoesEtiqueta());
}

QString ajudaInitDb() {
    return textoAjuda(Textos::tr("pesagem-abate init-db [opções]"),
                      Textos::tr("Cria o esquema do banco da planta ou o atualiza numa transação; "
                                 "--demo acrescenta um dia de abate de demonstração."),
                      opcoesInitDb());
}

QString ajudaRun() {
    return textoAjuda(Textos::tr("pesagem-abate run [opções]"),
                      Textos::tr("Abre a tela de pesagem da estação no banco da planta (criado "
                                 "antes com init-db)."),
                      opcoesRun());
}

// Written by hand, not derived from the option lists, so a new command has to be added here as
// well. The text does not pass through quebrar, which would run its lines together: the line
// breaks and the spaces that align the columns are part of the string, and a translation has to
// keep them.
QString usoCurto() {
    const QString uso = Textos::tr(
        "uso: pesagem-abate init-db [opções]   cria ou atualiza o banco da planta\n"
        "     pesagem-abate run [opções]       abre a tela de pesagem da estação\n"
        "     pesagem-abate run --screenshot ARQUIVO.png [--size LxA] [--language N]\n"
        "                                      imagem da tela com o dia de demonstração\n"
        "     pesagem-abate rastreabilidade OPERAÇÃO [opções]\n"
        "                                      uma operação do serviço de rastreabilidade\n"
        "     pesagem-abate estado [--date D]  as estações da planta: lados, ligações, fila\n"
        "     pesagem-abate config check       a configuração em vigor e de onde vem cada valor\n"
        "     pesagem-abate balanca monitor|detectar [opções]\n"
        "                                      comissionar a balança da estação\n"
        "     pesagem-abate etiqueta previa --layout N --png ARQUIVO\n"
        "                                      prévia de uma etiqueta sem impressora\n"
        "     pesagem-abate --help             esta ajuda; COMANDO --help: a do comando\n");
    // The version line is a text of its own, appended last; uso must therefore go on ending in a
    // line break.
    return uso + Textos::tr("     pesagem-abate --version          a versão do programa\n");
}

// config check has no option besides the help, so its one-entry list is made in place instead of
// by a list function.
QString ajudaConfig() {
    return textoAjuda(
        Textos::tr("pesagem-abate config check"),
        Textos::tr("Mostra a configuração em vigor, de onde veio cada valor (o arquivo, a variável "
                   "de ambiente ou o padrão) com as senhas mascaradas, e o que está errado nela "
                   "(saída 1)."),
        {opcaoAjuda()});
}

// Every block ends in its own line break, so the "\n" added between blocks leaves one blank line.
// A new command has to be added to this chain, or its help shows only with the command itself. The
// opening sentence is not wrapped and must fit a line, while the closing paragraph on the settings
// goes through quebrar from column 0. The order given there, system file, user file, then
// variables, runs from the weakest to the strongest.
QString ajudaGeral() {
    return Textos::tr("pesagem-abate: a estação de pesagem de carcaças da linha de abate.") +
           "\n\n" + usoCurto() + "\n" + ajudaInitDb() + "\n" + ajudaRun() + "\n" +
           ajudaRastreabilidade() + "\n" + ajudaEstado() + "\n" + ajudaConfig() + "\n" +
           ajudaBalanca() + "\n" + ajudaEtiqueta() + "\n" +
           quebrar(
               Textos::tr(
                   "Configuração: /etc/pesagem-abate/pesagem-abate.conf, depois o arquivo do "
                   "usuário $XDG_CONFIG_HOME/pesagem-abate/pesagem-abate.conf (padrão ~/.config) "
                   "sobre ele (INI); as variáveis PESAGEM_DATABASE, PESAGEM_DB_PASSWORD (ou "
                   "PGPASSWORD), PESAGEM_ROLE, PESAGEM_ROLE_PASSWORD, PESAGEM_CODEPAGE, "
                   "PESAGEM_PRINTER_PORTS, PESAGEM_TRACE_CA_FILE e PESAGEM_METRICS valem sobre os "
                   "arquivos; "
                   "$PESAGEM_CONFIG, quando definida, é o único arquivo lido."),
               0, 0);
}

// Looks at the raw arguments, before any parser, so that help is given even when the rest of the
// command line is wrong or incomplete. The comparison is exact: "--help" counts even where it
// stands as the value of another option, while "--help=x" does not count.
bool pedeAjuda(const QStringList& argumentos) {
    for (const QString& a : argumentos)
        if (a == "-h" || a == "--help") return true;
    return false;
}

}  // namespace pesagem::programa
