#!/usr/bin/env bash
# Checks quvolo-cli's --version and, for every command its --help lists, that
# `quvolo-cli COMMAND --help` (alone or after other arguments) prints that command's usage on
# stdout and exits 0 without running it.
set -uo pipefail
cli=${1:?usage: check_help.sh QUVOLO_CLI VERSION}
version=${2:?usage: check_help.sh QUVOLO_CLI VERSION}
status=0
fail() { echo "FAIL: $*"; status=1; }

out=$("$cli" --version) || fail "--version exits $?"
[ "$out" = "quvolo-cli $version" ] || fail "--version printed '$out', not 'quvolo-cli $version'"

help=$("$cli" --help) || fail "--help exits $?"
commands=$(sed -n '/^commands:$/,/^$/p' <<<"$help" | awk 'NF > 1 {print $1}')
[ -n "$commands" ] || fail "--help lists no commands"
for command in $commands; do
  for args in "--help" "-h" "--json --help" "--no-such-option -h"; do
    # shellcheck disable=SC2086  # args are words on purpose
    out=$(timeout 10 "$cli" "$command" $args 2>"${TMPDIR:-/tmp}/cli-help-err.$$")
    code=$?
    [ $code -eq 0 ] || fail "$command $args exits $code"
    grep -qE "^usage: quvolo-cli .*\b$command\b" <<<"$out" ||
      fail "$command $args printed no usage line naming it"
    [ -s "${TMPDIR:-/tmp}/cli-help-err.$$" ] && fail "$command $args wrote to stderr"
  done
done
rm -f "${TMPDIR:-/tmp}/cli-help-err.$$"

"$cli" no-such-command >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown command does not exit 2"
"$cli" --no-such-option >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option does not exit 2"
exit $status
