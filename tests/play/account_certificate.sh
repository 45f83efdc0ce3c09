#!/bin/bash
# A backend whose certificate nobody vouches for is never sent the password.
set -euo pipefail
driver=$1 folder=$2
export DBUS_SESSION_BUS_ADDRESS=disabled:

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=stub \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$folder/server.pem" -out "$folder/certificate.pem" 2>/dev/null
cat "$folder/certificate.pem" >>"$folder/server.pem"
python3 tests/play/support/stub_backend.py "$folder" "$folder/server.pem" 2>/dev/null &
stub=$!
trap 'kill $stub' EXIT
until [[ -s $folder/port ]]; do kill -0 $stub; sleep 0.05; done
url=https://127.0.0.1:$(<"$folder/port")/refusing-later/

# The server lets in a client that trusts it, so only the certificate stands in the game's way.
curl -sf --noproxy '*' --cacert "$folder/certificate.pem" -d "" "$url/api/login" | jq -e '.code == 200'

reply=$("$driver" --data-dir "$folder/data" --backend "$url" 2>"$folder/log" <<<"login cat@example.com tuna")
[[ $reply == *"Could not reach the account server."* ]] || { echo "$reply"; exit 1; }
grep 'UserLoginByServer data error:.*certificate' "$folder/log"
