#!/bin/sh
# Times the mail and Outlook readers against other programs on the same inputs: bench_extraction
# writes its 10 MB mail and 20 MB Outlook message into a folder, then Python's email package reads
# the mail (parse, body, decoded attachments) and msgconvert converts the message. CPU times, so
# that a busy machine does not distort the comparison.
#   bench/extraction_peers.sh [BUILD_DIR]
set -eu
build="${1:-build}"
inputs="$(mktemp -d)"
trap 'rm -rf "$inputs"' EXIT

QM_BENCH_INPUTS="$inputs" "$build/bench/bench_extraction" --benchmark_filter='Eml|Msg' --benchmark_min_time=2

/usr/bin/python3 - "$inputs/big.eml" <<'EOF'
import email, email.policy, sys, time
raw = open(sys.argv[1], "rb").read()
runs = 3
start = time.process_time()
for _ in range(runs):
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    body = msg.get_body(preferencelist=("plain", "html")).get_content()
    attachments = [len(p.get_payload(decode=True)) for p in msg.iter_attachments()]
print("Python email, 10 MB mail: %.0f ms CPU per message (%d attachments)"
      % ((time.process_time() - start) / runs * 1000, len(attachments)))
EOF

/usr/bin/time -f "msgconvert, 20 MB message: %U s user + %S s system CPU" \
    msgconvert --outfile "$inputs/big-converted.eml" "$inputs/big.msg"
