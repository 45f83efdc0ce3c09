"""The game's driver run as a child: each line it is sent is one command, answered by one line of JSON."""
import json
import subprocess


class Game:
    def __init__(self, driver, folder, *options):
        self.process = subprocess.Popen([driver, "--data-dir", folder, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.__exit__(*error)

    def play(self, *lines):
        """Sends each line in turn, asserts that each was carried out, and returns the last answer."""
        for line in lines:
            print(line, file=self.process.stdin, flush=True)
            answer = json.loads(self.process.stdout.readline())
            assert answer["ok"], f"{line}: {answer}"
        return answer

    def close(self):
        """Ends the game as the player would, and asserts that it ended well."""
        self.process.stdin.close()
        assert self.process.wait(30) == 0
