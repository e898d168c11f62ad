#!/usr/bin/env bash
# Engine state lives in records, and every record is reset at every call of VGO. Checks:
#  - every record definition of a header (`inline Type Name;` or `inline Type Name{...};`, not
#    const or constexpr, not a function) names Name in the code of the reset of its folder,
#    <folder>/<folder>_reset.cpp;
#  - no other variable that can change is defined at namespace scope: in a header only the
#    record form is allowed, in a .cpp none (anonymous namespace and `static` included);
#  - no `static` variable that can change inside a function or a class of a .cpp or header;
#  - the engine's reset, Reset_Engine_Records in run/run_reset.cpp, calls the reset of every
#    folder that has one and does nothing else: no value is kept before the resets and put back
#    after them, so every call starts from a fresh process's records, options included.
# Constants (const, constexpr, a const pointer), references and functions are no state.
# Prints every finding; exits 1 then. With a folder argument it checks that tree instead of
# src/ (the tests of this script use it).
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

perl - "$root" <<'PERL'
use strict;
use warnings;

my $root = shift;
$root =~ s{/+$}{};
my @files;
# Plain directory reads: a bare Debian has only perl-base, which lacks File::Find.
my @dirs = ($root);
while (defined(my $dir = shift @dirs)) {
    opendir my $dh, $dir or die "$dir: $!\n";
    for my $entry (readdir $dh) {
        next if $entry eq '.' || $entry eq '..';
        my $path = "$dir/$entry";
        if (-d $path) { push @dirs, $path unless -l $path; }
        elsif ($entry =~ /\.(h|cpp)$/ && -f $path) { push @files, $path; }
    }
    closedir $dh;
}
@files = sort @files;

# The text of a file with comments, string and character literals and preprocessor lines blanked
# out; line breaks are kept so that line numbers still hold.
sub code_of {
    my ($path) = @_;
    open my $fh, '<', $path or die "$path: $!\n";
    local $/;
    my $t = <$fh>;
    close $fh;
    my $blank = sub { my $s = shift; (my $n = $s) =~ s/[^\n]//g; return $n; };
    $t =~ s{(//[^\n]*)|(/\*.*?\*/)|("(?:\\.|[^"\\\n])*")|('(?:\\.|[^'\\\n])*')}
           { defined $3 ? '""' . $blank->($3) : defined $4 ? "''" : $blank->($&) }gse;
    $t =~ s{^[ \t]*#(?:[^\n]*\\\n)*[^\n]*}{ $blank->($&) }mge;
    return $t;
}

# Splits a declaration at namespace or block scope into (is variable, name, is constant).
sub classify {
    my ($s) = @_;
    $s =~ s/\s+/ /g;
    $s =~ s/^ //;
    $s =~ s/ $//;
    $s =~ s/^(?:(?:public|private|protected) ?: ?)+//;
    return () if $s eq '';
    return () if $s =~ /^(?:using|typedef|template|static_assert|friend|namespace|extern|return)\b/;
    # A type definition or a declaration of a type; a variable after a type definition counts.
    return () if $s =~ /^(?:struct|class|union|enum)\b[^=]*(?:\{\})?$/ && $s !~ /\}\s*\w/;
    $s =~ s/^(?:struct|class|union|enum)\b[^{]*\{\}\s*/Type /;
    # The part before the initializer: a "(" there makes a function.
    my ($head) = split /\s*(?:=|\{)/, $s, 2;
    $head = '' unless defined $head;
    return () if $head =~ /\(/;
    return () if $head !~ /(\w+)\s*(?:\[[^\]]*\]\s*)*$/;
    my $name = $1;
    return () if $head =~ /&\s*\w+\s*(?:\[[^\]]*\]\s*)*$/;   # a reference holds no state
    my $constant = 0;
    $constant = 1 if $head =~ /\bconstexpr\b/;
    if ($head =~ /\*/) {
        $constant = 1 if $head =~ /\*\s*const\s+\w+\s*(?:\[[^\]]*\]\s*)*$/;
    } elsif ($head =~ /\bconst\b/) {
        $constant = 1;
    }
    return (1, $name, $constant);
}

my $bad = 0;
my %reset_code;

sub report {
    my ($msg) = @_;
    print "$msg\n";
    $bad = 1;
}

sub line_of {
    my ($text, $offset) = @_;
    return 1 + (substr($text, 0, $offset) =~ tr/\n//);
}

for my $path (@files) {
    my $rel = substr($path, length($root) + 1);
    my ($folder) = $rel =~ m{^([^/]+)/};
    $folder = '' unless defined $folder;
    my $header = $rel =~ /\.h$/;
    my $t = code_of($path);

    my @stack;          # one entry per open brace: [kind, statement before it, its offset]
    my $stmt = '';
    my $stmt_start = 0;
    my $len = length $t;
    for (my $i = 0; $i < $len; ++$i) {
        my $c = substr($t, $i, 1);
        my $at_namespace = !grep { $_->[0] ne 'namespace' } @stack;
        if ($c eq '{') {
            my $s = $stmt;
            $s =~ s/\s+/ /g;
            if ($at_namespace && ($s =~ /^\s*(?:inline\s+)?namespace\b[^=]*$/ || $s =~ /^\s*extern\s*""\s*$/)) {
                push @stack, ['namespace', '', $i];
            } else {
                push @stack, ['block', $stmt, $stmt_start];
            }
            $stmt = '';
            $stmt_start = $i + 1;
            next;
        }
        if ($c eq '}') {
            my $top = pop @stack;
            $stmt = '';
            $stmt_start = $i + 1;
            next unless defined $top && $top->[0] eq 'block';
            my $head = $top->[1];
            # A function body, a control statement or a lambda ends here; anything else (a
            # type, a braced initializer) goes on to its ";".
            next if $head =~ /\)\s*(?:const|noexcept|override|final|mutable|->[^{;]*)?\s*$/ || $head =~ /\b(?:else|do|try)\s*$/;
            next if $head =~ /^\s*$/;
            $stmt = $head . '{}';
            $stmt_start = $top->[2];
            next;
        }
        if ($c eq ';') {
            my $s = $stmt;
            my $line = line_of($t, $stmt_start);
            $stmt = '';
            $stmt_start = $i + 1;
            $s =~ s/^\s+//;
            if ($at_namespace) {
                my ($var, $name, $constant) = classify($s);
                next unless $var && !$constant;
                if ($header && $s =~ /^inline\b/) {
                    my $reset = "$root/$folder/${folder}_reset.cpp";
                    $reset_code{$reset} //= -f $reset ? code_of($reset) : undef;
                    if (!defined $reset_code{$reset}) {
                        report("$rel:$line: record $name is in no reset: $folder/${folder}_reset.cpp does not exist");
                    } elsif ($reset_code{$reset} !~ /\b\Q$name\E\b/) {
                        report("$rel:$line: record $name is in no reset: add it to $folder/${folder}_reset.cpp");
                    }
                } elsif ($header) {
                    report("$rel:$line: variable $name at namespace scope is no record: define it as `inline Type $name;` and reset it");
                } else {
                    report("$rel:$line: variable $name at file scope: make it a record with its reset, or a local");
                }
            } elsif ($s =~ /^static\b(?!_)/ || $s =~ /^thread_local\b/) {
                my ($var, $name, $constant) = classify($s =~ s/^(?:static|thread_local)\s*//r);
                report("$rel:$line: static variable $name keeps state between calls: make it a record with its reset, or a local")
                    if $var && !$constant;
            }
            next;
        }
        $stmt_start = $i if $stmt =~ /^\s*$/ && $c !~ /\s/;
        $stmt .= $c;
    }
}

# The engine's reset, which VGO calls at the start of every call, keeps nothing across it: its
# body holds only the calls of the folders' resets and the mark of its own record Engine_Use. A
# value read before the resets and written back after them, or a field set in passing, would
# carry from one call to the next; a folder whose reset it leaves out keeps all its records.
my %folder_resets;
for my $path (@files) {
    my $rel = substr($path, length($root) + 1);
    $folder_resets{$1} = 1 if $rel =~ m{^([^/]+)/\1_reset\.cpp$};
}
if (%folder_resets) {
    my $engine = "run/run_reset.cpp";
    my $t = -f "$root/$engine" ? code_of("$root/$engine") : '';
    if ($t !~ /\bvoid\s+Reset_Engine_Records\s*\(\s*\)\s*\{/g) {
        report("$engine: the engine's reset Reset_Engine_Records is missing: it calls the reset of every folder");
    } else {
        my $start = pos($t);
        my $depth = 1;
        my $end = $start;
        while ($end < length($t) && $depth > 0) {
            my $c = substr($t, $end++, 1);
            $depth += $c eq '{' ? 1 : $c eq '}' ? -1 : 0;
        }
        my $body = substr($t, $start, $end - 1 - $start);
        my %called;
        my $offset = $start;
        for my $piece (split /(?<=;)/, $body) {
            my $at = $offset;
            $offset += length $piece;
            (my $s = $piece) =~ s/\s+/ /g;
            $s =~ s/^ //;
            $s =~ s/ ?;?\s*$//;
            next if $s eq '';
            if ($s =~ /^Reset_(\w+)_Records ?\( ?\)$/) {
                $called{$1} = 1;
                next;
            }
            next if $s =~ /^Engine_Use\.\w+ ?= ?[\w:]+$/;
            my $line = line_of($t, $at + (length($piece) - length($piece =~ s/^\s+//r)));
            report("$engine:$line: `$s` in the engine's reset: it only calls the reset of every folder, so that no value is kept or restored across it");
        }
        for my $folder (sort keys %folder_resets) {
            my $name = ucfirst $folder;
            report("$engine: the engine's reset does not call Reset_${name}_Records: the records of $folder/ would keep the previous call's values")
                unless $called{$name};
        }
    }
}

if ($bad) {
    print "Reset rule broken: engine state lives in records, and every record is in the reset of its folder\n";
    exit 1;
}
print "Every record is in the reset of its folder; no other state at file scope.\n";
PERL
