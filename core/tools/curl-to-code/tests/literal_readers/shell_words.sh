# Reads the HTTPie command on standard input in bash and prints each word
# passed to `http`, one per line in hex.
http() {
  for word in "$@"; do printf '%s' "$word" | od -An -tx1 -v | tr -d ' \n'; echo; done
}
eval "$(cat)"
