#!/usr/bin/env bash
# Builds a release of the desktop application from a clean build, signs the
# archive and writes the release manifest the update service reads.
#
#   scripts/release.sh --secret-key PATH --base-url URL [--notes FILE] [--out DIR] [--ui-dir DIR]
#
#   --secret-key  the release signing key (brambix-release-key generate); it must
#                 belong to the public key the build trusts (BRAMBIX_UPDATE_PUBLIC_KEY)
#                 and is encrypted under a passphrase: taken from
#                 BRAMBIX_RELEASE_KEY_PASSPHRASE when set, else asked for once at
#                 the terminal before the build starts
#   --base-url    HTTPS address the archive will be served from (its folder)
#   --notes       release notes (Markdown) for the manifest's `notes`
#   --out         where the archive and latest.json go (default build/release/out)
#   --ui-dir      use this built interface instead of building WebAssembly and
#                 the interface afresh (for trying the pipeline out)
#
# Writes <out>/brambix-<version>-linux-x86_64.tar.gz (the contents of the
# installed tree, <prefix>/lib/brambix), its signature and latest.json, and the
# Debian package brambix_<version>_<arch>.deb (scripts/package.sh) with its
# signature.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

secret_key= base_url= notes_file= out= ui_dir=
while (($#)); do
  case "$1" in
    --secret-key) secret_key=$2; shift 2 ;;
    --base-url) base_url=${2%/}; shift 2 ;;
    --notes) notes_file=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --ui-dir) ui_dir=$(realpath "$2"); shift 2 ;;
    *) echo "Unknown argument: $1 (see the head of $0)" >&2; exit 2 ;;
  esac
done
[ -n "$secret_key" ] && [ -n "$base_url" ] || { echo "--secret-key and --base-url are required" >&2; exit 2; }
[ -r "$secret_key" ] || { echo "Cannot read the secret key $secret_key" >&2; exit 2; }
case "$base_url" in https://*) ;; *) echo "--base-url must be an https:// address" >&2; exit 2 ;; esac
secret_key=$(realpath "$secret_key")

# The passphrase is asked for before the long build, and only the key tool
# sees it: it is taken out of this script's environment.
if [ -n "${BRAMBIX_RELEASE_KEY_PASSPHRASE+set}" ]; then
  passphrase=$BRAMBIX_RELEASE_KEY_PASSPHRASE
  unset BRAMBIX_RELEASE_KEY_PASSPHRASE
elif { exec 3<>/dev/tty; } 2>/dev/null; then
  printf 'Passphrase for %s: ' "$secret_key" >&3
  IFS= read -rs passphrase <&3 || true
  printf '\n' >&3
  exec 3>&-
else
  echo "A passphrase is needed: set BRAMBIX_RELEASE_KEY_PASSPHRASE or run in a terminal." >&2
  exit 2
fi
with_passphrase() { BRAMBIX_RELEASE_KEY_PASSPHRASE=$passphrase "$@"; }
[ -z "$notes_file" ] || notes_file=$(realpath "$notes_file")

version=$(sed -n 's/.*kVersion\[\] = "\([^"]*\)".*/\1/p' host/app/app_config.h)
[ -n "$version" ] || { echo "No version in host/app/app_config.h" >&2; exit 1; }
case "$(uname -m)" in x86_64) arch=x86_64 ;; aarch64) arch=aarch64 ;; *) arch=$(uname -m) ;; esac
target=linux-$arch
work=$PWD/build/release
out=$(realpath -m "${out:-$work/out}")
archive_name=brambix-$version-$target.tar.gz

# A clean build: nothing is reused from earlier builds.
source scripts/clean-build.sh
mkdir -p "$out"
clean_build "$work" "$ui_dir" brambix brambix-desktop brambix-release-key
key_tool=$work/native/brambix-release-key

# The archive must verify against the key the installed copies trust.
trusted=$(sed -n 's/^BRAMBIX_UPDATE_PUBLIC_KEY:STRING=//p' "$work/native/CMakeCache.txt")
signing=$(with_passphrase "$key_tool" public-key --secret-key "$secret_key")
if [ "$trusted" != "$signing" ]; then
  echo "The secret key does not belong to the build's public key (BRAMBIX_UPDATE_PUBLIC_KEY)." >&2
  exit 1
fi

echo "== archive"
cmake --install "$work/native" --prefix "$work/stage" >/dev/null
tree=$work/stage/lib/brambix
[ -x "$tree/brambix-desktop" ] && [ -f "$tree/brambix-version.txt" ] ||
  { echo "The installed tree lacks brambix-desktop or brambix-version.txt" >&2; exit 1; }
strip --strip-unneeded "$tree/brambix-desktop"
tar -C "$tree" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$(date +%s)" \
  -czf "$out/$archive_name" .

echo "== signature"
with_passphrase "$key_tool" sign --secret-key "$secret_key" --output "$out/$archive_name.sig" \
  --trusted-comment "timestamp:$(date +%s)	file:$archive_name	version:$version" "$out/$archive_name"
printf '%s\n' "$trusted" >"$work/public.key"
"$key_tool" verify --public-key "$work/public.key" --signature "$out/$archive_name.sig" "$out/$archive_name"

echo "== Debian package"
# The same build, packaged for the system's package manager and signed the same way.
bash scripts/package.sh --native-dir "$work/native" --out "$out"
deb_name=brambix_${version}_$(dpkg --print-architecture).deb
with_passphrase "$key_tool" sign --secret-key "$secret_key" --output "$out/$deb_name.sig" \
  --trusted-comment "timestamp:$(date +%s)	file:$deb_name	version:$version" "$out/$deb_name"
"$key_tool" verify --public-key "$work/public.key" --signature "$out/$deb_name.sig" "$out/$deb_name"

echo "== manifest"
notes=""
[ -z "$notes_file" ] || notes=$(<"$notes_file")
jq -n --arg version "$version" --arg notes "$notes" --arg date "$(date -u +%Y-%m-%dT%H:%M:%SZ)" \
  --arg target "$target" --arg url "$base_url/$archive_name" \
  --arg signature "$(tr -d '\n' <"$out/$archive_name.sig")" \
  '{version: $version, notes: $notes, pub_date: $date,
    platforms: {($target): {url: $url, signature: $signature}}}
   | if $notes == "" then del(.notes) else . end' >"$out/latest.json.tmp"
mv "$out/latest.json.tmp" "$out/latest.json"
echo "Release $version: $out/$archive_name, $out/$deb_name and $out/latest.json"
