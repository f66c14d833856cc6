#!/bin/sh
# Writes a manual page (roff, on standard output) from the one text it documents, so that the
# page and the program never disagree:
#   pagina-man.sh [-o SAIDA.gz] ajuda PROGRAMA NOME SECAO VERSAO RESUMO [VEJA]
#       from the program's --help output
#   pagina-man.sh [-o SAIDA.gz] conf ARQUIVO NOME SECAO VERSAO RESUMO [VEJA]
#       from a commented INI settings file
# VEJA: the pages to see also, comma separated (e.g. "pesagem-abate(1), pesagem-abate.conf(5)").
# With -o the page is written compressed as Debian installs it (gzip -9n).
set -eu
if [ "$1" = -o ]; then
  saida=$2
  shift 2
  "$0" "$@" >"$saida.tmp"
  gzip -9nc "$saida.tmp" >"$saida"
  rm -f "$saida.tmp"
  exit 0
fi
modo=$1 fonte=$2 nome=$3 secao=$4 versao=$5 resumo=$6 veja=${7:-}
export LC_ALL=C.UTF-8

# roff's own characters in plain text: backslashes, a leading dot or quote, and hyphens, which
# must stay hyphens (options are typed as they are shown).
escapar='s/\\/\\e/g; s/-/\\-/g; s/^\([.'"'"']\)/\\\&\1/'
# Long addresses may break after a comma or a question mark (roff's \: marks where).
escapar="$escapar"'; s/\([,?]\)\([^ ]\)/\1\\:\2/g'

cabecalho() {
  printf '.TH "%s" "%s" "" "pesagem-abate %s" "pesagem-abate"\n' \
    "$(echo "$nome" | tr '[:lower:]' '[:upper:]')" "$secao" "$versao"
  # Left-aligned and unhyphenated: URLs and option names stay whole.
  printf '.ad l\n.nh\n'
  printf '.SH NOME\n%s \\- %s\n' "$(echo "$nome" | sed 's/-/\\-/g')" "$resumo"
}

rodape() {
  if [ -n "$veja" ]; then
    printf '.SH VEJA TAMBÉM\n'
    echo "$veja" | sed 's/-/\\-/g; s/\([a-z.\\-]*\)(\([0-9]\))/\\fB\1\\fR(\2)/g'
  fi
}

# A help text: a usage block ("uso:" or "Usage:" and the indented lines under it) as it stands,
# option lines ("  -x, --opcao VALOR   what it does", with its indented continuations) as tagged
# paragraphs, a line ending in ":" as a heading, the rest as filled paragraphs.
ajuda() {
  sed "$escapar" | awk '
    function fechar() {
      if (opcao != "") { printf ".TP\n.B %s\n%s\n", opcao, texto; opcao = ""; texto = "" }
      if (bloco) { print ".fi"; bloco = 0 }
    }
    # A usage line alone heads what follows (a command); with lines under it, it is a block.
    /^(uso|Uso|usage|Usage): / { fechar(); uso = $0; next }
    uso != "" && /^[ \t]+[^ \t]/ { print ".PP\n.nf"; print uso; print; uso = ""; bloco = 1; next }
    uso != "" { t = uso; sub(/^[^:]*: */, "", t); print ".SS " t; uso = "" }
    bloco && /^[ \t]+[^ \t]/ { print; next }
    bloco { fechar() }
    /^[ \t]*$/ { fechar(); print ".PP"; next }
    /^  +\\-/ {
      fechar()
      linha = $0; sub(/^ +/, "", linha)
      if (match(linha, /   */)) {
        opcao = substr(linha, 1, RSTART - 1); texto = substr(linha, RSTART + RLENGTH)
      } else { opcao = linha; texto = "" }
      next
    }
    opcao != "" && /^    / { linha = $0; sub(/^ +/, "", linha); texto = texto "\n" linha; next }
    /^[^ ].*:$/ { fechar(); sub(/:$/, ""); print ".SS " $0; next }
    { fechar(); linha = $0; sub(/^ +/, "", linha); print linha }
    END { if (uso != "") { t = uso; sub(/^[^:]*: */, "", t); print ".SS " t }; fechar() }'
}

# A settings file: the opening comment as the description, each [section] as a heading, each
# key (set or left commented out) as a tagged paragraph with the comment above it.
conf() {
  sed "$escapar" | awk '
    BEGIN { print ".SH DESCRIÇÃO"; inicio = 1 }
    /^;/ { linha = $0; sub(/^; ?/, "", linha)
           if (linha ~ /^[A-Za-z_0-9]+=/) { chave(linha); next }
           comentario = comentario (comentario == "" ? "" : "\n") linha; next }
    /^\[/ { if (inicio) { print comentario; inicio = 0 }
            else if (comentario != "") print ".PP\n" comentario
            comentario = ""; print ".SS " $0; next }
    /^[A-Za-z_0-9]+=/ { chave($0); next }
    /^[ \t]*$/ { if (inicio && comentario != "") { print comentario; print ".PP"; comentario = "" } }
    function chave(l) { printf ".TP\n.B %s\n%s\n", l, comentario; comentario = "" }'
}

cabecalho
case $modo in
ajuda)
  printf '.SH DESCRIÇÃO\n'
  texto=$("$fonte" --help)
  printf '%s\n' "$texto" | sed "s|$fonte|$nome|g" | ajuda
  ;;
conf) conf <"$fonte" ;;
*) echo "pagina-man.sh: modo desconhecido: $modo" >&2; exit 2 ;;
esac
rodape
