! Reference strings for the formatter tests, written by gfortran.
!
! The expected strings in tests/base/edit_format_test.cpp and tests/base/report_writer_test.cpp
! were produced by this program and pasted in unchanged; its output is C++ table rows. To
! reproduce them:
!
!   gfortran -o gfortran_reference tests/base/gfortran_reference.f90 && ./gfortran_reference
!
! (GNU Fortran 12.2; gfortran warns that "$" should be the last descriptor in two formats that
! test exactly that.) Each value is written once with the point and once with DECIMAL='COMMA'.
! Texts in the tables must not contain a double quote or a backslash: rows are printed as is.
program gfortran_reference
    use, intrinsic :: ieee_arithmetic
    implicit none
    real(8) :: nan, inf
    integer, parameter :: widths(5) = [10, 12, 14, 16, 20]
    integer :: k

    nan = ieee_value(0d0, ieee_quiet_nan)
    inf = ieee_value(0d0, ieee_positive_inf)

    print '(A)', '// ---- edit_format_test.cpp: Real_Cases {kind, w, d, value, point, comma}'
    ! rounding from the exact binary value, ties to even
    call rf('F', 6, 2, 0.125d0, '0.125')
    call rf('F', 6, 2, 0.375d0, '0.375')
    call rf('F', 6, 2, 2.675d0, '2.675')
    call rf('F', 6, 1, 0.15d0, '0.15')
    call rf('F', 6, 1, 0.25d0, '0.25')
    call rf('F', 6, 1, 0.35d0, '0.35')
    call rf('F', 3, 0, 0.5d0, '0.5')
    call rf('F', 3, 0, 1.5d0, '1.5')
    call rf('F', 3, 0, 2.5d0, '2.5')
    call rf('F', 0, 1, -12.25d0, '-12.25')
    call rf('F', 11, 0, 1000.5d0, '1000.5')
    ! the optional zero before the point
    call rf('F', 4, 2, 0.5d0, '0.5')
    call rf('F', 3, 2, 0.5d0, '0.5')
    call rf('F', 5, 2, -0.5d0, '-0.5')
    call rf('F', 4, 2, -0.5d0, '-0.5')
    call rf('F', 2, 0, 0.4d0, '0.4')
    call rf('F', 3, 0, -0.4d0, '-0.4')
    ! zero and negative values rounding to zero keep their sign
    call rf('F', 5, 2, 0d0, '0.0')
    call rf('F', 5, 2, -0d0, '-0.0')
    call rf('F', 5, 2, -0.001d0, '-0.001')
    call rf('F', 4, 2, -0.001d0, '-0.001')
    call rf('F', 6, 2, 1d-300, '1e-300')
    ! Fw.0 and F0.d
    call rf('F', 6, 0, 1234d0, '1234.0')
    call rf('F', 5, 0, 1234d0, '1234.0')
    call rf('F', 0, 2, 0.5d0, '0.5')
    call rf('F', 0, 2, -0.5d0, '-0.5')
    call rf('F', 0, 2, 0d0, '0.0')
    call rf('F', 0, 0, 0d0, '0.0')
    call rf('F', 0, 3, 1234.5678d0, '1234.5678')
    ! values that fit; those that do not are in the fallback table below
    call rf('F', 11, 6, 1000d0, '1000.0')
    call rf('F', 8, 3, -99.9999d0, '-99.9999')
    call rf('F', 40, 2, 1d30, '1e30')
    call rf('F', 25, 3, 123456789.123456789d0, '123456789.123456789')
    ! not a number and infinities
    call rf('F', 6, 2, nan, 'NaN')
    call rf('F', 3, 1, nan, 'NaN')
    call rf('F', 0, 1, nan, 'NaN')
    call rf('F', 8, 1, inf, 'Inf')
    call rf('F', 7, 1, inf, 'Inf')
    call rf('F', 3, 1, inf, 'Inf')
    call rf('F', 9, 1, -inf, '-Inf')
    call rf('F', 8, 1, -inf, '-Inf')
    call rf('F', 4, 1, -inf, '-Inf')
    call rf('F', 0, 1, inf, 'Inf')
    call rf('F', 0, 1, -inf, '-Inf')
    ! exponent form
    call rf('E', 11, 4, 1234.5678d0, '1234.5678')
    call rf('E', 11, 4, -1234.5678d0, '-1234.5678')
    call rf('E', 10, 4, 1234.5678d0, '1234.5678')
    call rf('E', 9, 4, 1234.5678d0, '1234.5678')
    call rf('E', 10, 4, -1234.5678d0, '-1234.5678')
    call rf('E', 11, 4, 1234.5d0, '1234.5')
    call rf('E', 11, 4, 0d0, '0.0')
    call rf('E', 11, 4, -0d0, '-0.0')
    call rf('E', 10, 4, 0d0, '0.0')
    call rf('E', 9, 4, 0d0, '0.0')
    call rf('E', 11, 4, 0.99996d0, '0.99996')
    call rf('E', 11, 4, 0.99994d0, '0.99994')
    call rf('E', 11, 4, -0.99996d0, '-0.99996')
    call rf('E', 6, 1, 0.96d0, '0.96')
    call rf('E', 11, 4, 1d98, '1e98')
    call rf('E', 11, 4, 1d99, '1e99')
    call rf('E', 11, 4, 9.99996d99, '9.99996e99')
    call rf('E', 11, 4, 1d200, '1e200')
    call rf('E', 11, 4, -1d200, '-1e200')
    call rf('E', 10, 4, -1d200, '-1e200')
    call rf('E', 11, 4, 1d-99, '1e-99')
    call rf('E', 11, 4, 1d-100, '1e-100')
    call rf('E', 11, 4, 1d-101, '1e-101')
    call rf('E', 11, 4, 1d-300, '1e-300')
    call rf('E', 12, 5, 4.9406564584124654d-324, '4.9406564584124654e-324')
    call rf('E', 15, 7, 123.456d0, '123.456')
    call rf('E', 15, 7, -1d-5, '-1e-5')
    call rf('E', 12, 5, 5d-6, '5e-6')
    call rf('E', 9, 2, 1d7, '1e7')
    call rf('E', 11, 4, nan, 'NaN')
    call rf('E', 11, 4, inf, 'Inf')
    call rf('E', 11, 4, -inf, '-Inf')
    call rf('E', 8, 1, inf, 'Inf')
    call rf('E', 7, 1, inf, 'Inf')
    ! more decimals than the formatter's digit buffer on the stack holds
    call rf('F', 90, 75, 0.1d0, '0.1')
    call rf('F', 90, 75, -2.5d0, '-2.5')

    print '(A)', '// ---- edit_format_test.cpp: Fallback_Cases {kind, w, d, value, descriptor given, point, comma}'
    ! Values the descriptor cannot hold (gfortran writes asterisks for them). Each row names the
    ! descriptor that fitting() below finds, and the strings are what gfortran writes with it.
    call fb('F', 11, 6, -1000d0, '-1000.0')
    call fb('F', 15, 10, -1000d0, '-1000.0')
    call fb('F', 15, 10, 12345d0, '12345.0')
    call fb('F', 13, 8, -1000d0, '-1000.0')
    call fb('F', 9, 4, -1000d0, '-1000.0')
    call fb('F', 7, 3, -99.9999d0, '-99.9999')
    call fb('F', 3, 2, -0.5d0, '-0.5')
    call fb('F', 3, 2, -0.001d0, '-0.001')
    call fb('F', 2, 2, 0.5d0, '0.5')
    call fb('F', 11, 6, 1d9, '1e9')
    call fb('F', 11, 6, -1d9, '-1e9')
    call fb('F', 11, 0, -1d20, '-1e20')
    call fb('F', 10, 3, 1d30, '1e30')
    call fb('F', 15, 2, 1d20, '1e20')
    call fb('F', 15, 2, -1d200, '-1e200')
    call fb('F', 8, 3, -1d20, '-1e20')
    call fb('F', 7, 2, -1d20, '-1e20')
    call fb('F', 7, 2, 1d20, '1e20')
    call fb('F', 6, 1, 1d20, '1e20')
    call fb('F', 5, 2, 1d20, '1e20')
    call fb('F', 4, 0, 1234d0, '1234.0')
    call fb('F', 1, 0, 0.4d0, '0.4')
    call fb('F', 2, 1, nan, 'NaN')
    call fb('F', 2, 1, inf, 'Inf')
    call fb('F', 3, 1, -inf, '-Inf')
    call fb('E', 9, 4, -1234.5678d0, '-1234.5678')
    call fb('E', 9, 4, -1d200, '-1e200')
    call fb('E', 5, 1, -1234.5678d0, '-1234.5678')
    call fb('E', 3, 1, -inf, '-Inf')

    print '(A)', '// ---- edit_format_test.cpp: Integer_Fallback_Cases {w, value, descriptor given, expected}'
    call ifb(2, -12)
    call ifb(3, 1000)
    call ifb(1, -1)
    call ifb(10, -2147483647 - 1)

    print '(A)', '// ---- edit_format_test.cpp: real values in integer fields {format, value, expected}'
    ! beyond every integer: the fallback of a fixed field of the same width; not finite: Fw.0
    write (*, '(3A)') '    {"(I10)", 1e20, "', render('(' // fitting('F10.0', 1d20) // ',"|")', 1d20, .false.), '"},'
    write (*, '(3A)') '    {"(I5)", Inf, "', render('(F5.0,"|")', inf, .false.), '"},'
    write (*, '(3A)') '    {"(I2)", NaN, "', render('(' // fitting('F2.0', nan) // ',"|")', nan, .false.), '"},'

    print '(A)', '// ---- edit_format_test.cpp: Integer_Cases {w, value, expected}'
    call ic(5, 42)
    call ic(5, -42)
    call ic(5, 0)
    call ic(3, -12)
    call ic(3, 999)
    call ic(1, 0)
    call ic(0, -5)
    call ic(0, 0)
    call ic(0, 1234567)
    call ic(10, 2147483647)
    call ic(11, -2147483647 - 1)

    print '(A)', '// ---- edit_format_test.cpp: Text_Cases {w (-1: A alone), text, expected}'
    call tc(5, 'ab')
    call tc(2, 'abcdef')
    call tc(6, 'abcdef')
    call tc(10, '')
    call tc(10, '   Depth  ')
    call tc(-1, 'abc')
    call tc(-1, ' a b ')

    print '(A)', '// ---- edit_format_test.cpp: Line_Cases {name, comma, writes, lines}'
    call begin_case('two_fields', '{{"(I5,I5)", {1, 2}}}', .false.)
    write (10, '(I5,I5)') 1, 2
    call end_case()
    call begin_case('fewer_values_end_the_line', '{{"(4I5,T120,A)", {1, 2, 3}}}', .false.)
    write (10, '(4I5,T120,A)') 1, 2, 3
    call end_case()
    call begin_case('label_from_column_120', '{{"(4I5,T120,A)", {1, 2, 3, 4, "Line 9 : four counts"}}}', .false.)
    write (10, '(4I5,T120,A)') 1, 2, 3, 4, 'Line 9 : four counts'
    call end_case()
    call begin_case('blank_text_blank', '{{"(/,A,/)", {"text"}}}', .false.)
    write (10, '(/,A,/)') 'text'
    call end_case()
    call begin_case('empty_format', '{{"()", {}}}', .false.)
    write (10, '()')
    call end_case()
    call begin_case('hyphens', '{{"(80(''-''))", {}}}', .false.)
    write (10, "(80('-'))")
    call end_case()
    call begin_case('group_with_literals', '{{"(2(I3,''x''),A)", {1, 2, "end"}}}', .false.)
    write (10, "(2(I3,'x'),A)") 1, 2, 'end'
    call end_case()
    call begin_case('nested_groups', '{{"(2(A,2(I2)))", {"a", 1, 2, "b", 3, 4}}}', .false.)
    write (10, '(2(A,2(I2)))') 'a', 1, 2, 'b', 3, 4
    call end_case()
    call begin_case('reversion_to_start', '{{"(''head'',3I4)", {1, 2, 3, 4, 5, 6, 7}}}', .false.)
    write (10, "('head',3I4)") 1, 2, 3, 4, 5, 6, 7
    call end_case()
    call begin_case('reversion_to_last_group', '{{"(A,2(I3,I3))", {"x", 1, 2, 3, 4, 5, 6}}}', .false.)
    write (10, '(A,2(I3,I3))') 'x', 1, 2, 3, 4, 5, 6
    call end_case()
    call begin_case('reversion_keeps_group_count', '{{"(A,2(I3))", {"x", 1, 2, 3, 4, 5}}}', .false.)
    write (10, '(A,2(I3))') 'x', 1, 2, 3, 4, 5
    call end_case()
    call begin_case('reversion_then_rest', '{{"(I2,(I3,I3),I4)", {1, 2, 3, 4, 5, 6, 7}}}', .false.)
    write (10, '(I2,(I3,I3),I4)') 1, 2, 3, 4, 5, 6, 7
    call end_case()
    call begin_case('reversion_with_slash', '{{"(I3,/,I3)", {1, 2, 3}}}', .false.)
    write (10, '(I3,/,I3)') 1, 2, 3
    call end_case()
    call begin_case('tabs_and_skips', '{{"(A,T10,A,TR2,A,3X,A)", {"ab", "cd", "ef", "gh"}}}', .false.)
    write (10, '(A,T10,A,TR2,A,3X,A)') 'ab', 'cd', 'ef', 'gh'
    call end_case()
    call begin_case('tab_back_overwrites', '{{"(A,T3,A)", {"abcdef", "XY"}}}', .false.)
    write (10, '(A,T3,A)') 'abcdef', 'XY'
    call end_case()
    call begin_case('tab_left', '{{"(A,TL2,A)", {"abcd", "XY"}}}', .false.)
    write (10, '(A,TL2,A)') 'abcd', 'XY'
    call end_case()
    call begin_case('tab_past_end_then_literal', '{{"(A,T6,''x'')", {"ab"}}}', .false.)
    write (10, "(A,T6,'x')") 'ab'
    call end_case()
    call begin_case('trailing_skip_writes_nothing', '{{"(A,5X)", {"ab"}}}', .false.)
    write (10, '(A,5X)') 'ab'
    call end_case()
    call begin_case('double_slash', '{{"(A,//,A)", {"a", "b"}}}', .false.)
    write (10, '(A,//,A)') 'a', 'b'
    call end_case()
    call begin_case('trailing_slash', '{{"(A,/)", {"a"}}}', .false.)
    write (10, '(A,/)') 'a'
    call end_case()
    call begin_case('doubled_quote', '{{"(''it''''s'',A)", {"x"}}}', .false.)
    write (10, "('it''s',A)") 'x'
    call end_case()
    call begin_case('literal_after_last_value', '{{"(I5,'' units'',I5,'' more'')", {1}}}', .false.)
    write (10, "(I5,' units',I5,' more')") 1
    call end_case()
    call begin_case('colon_stops', '{{"(I5,:,'' units'')", {1}}}', .false.)
    write (10, "(I5,:,' units')") 1
    call end_case()
    call begin_case('label_number', '{{"(''Case '',I0)", {12}}}', .false.)
    write (10, "('Case ',I0)") 12
    call end_case()
    ! more items than the formatter keeps on the stack, with the reversion to a group past them
    call begin_case('many_items_reversion_past_them', &
        '{{"(I2,''a'',I2,''b'',I2,''c'',I2,''d'',I2,''e'',I2,''f'',I2,''g'',I2,''h'',I2,''i'',I2,''j'',I2,''k'',I2,&
        &''l'',2(I2,''z''))", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}}', .false.)
    write (10, "(I2,'a',I2,'b',I2,'c',I2,'d',I2,'e',I2,'f',I2,'g',I2,'h',I2,'i',I2,'j',I2,'k',I2,'l',2(I2,'z'))") &
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
    call end_case()
    call begin_case('plot_record', '{{"(I5,E15.7,I3,T120,A)", {3, 1234.5678, 1, "Line 9 : a record"}}}', .false.)
    write (10, '(I5,E15.7,I3,T120,A)') 3, 1234.5678d0, 1, 'Line 9 : a record'
    call end_case()
    call begin_case('dollar_continues', '{{"(A,$)", {"abc"}}, {"(A)", {"def"}}}', .false.)
    write (10, '(A,$)') 'abc'
    write (10, '(A)') 'def'
    call end_case()
    call begin_case('dollar_left_open', '{{"(A,$)", {"abc"}}}', .false.)
    write (10, '(A,$)') 'abc'
    call end_case()
    call begin_case('dollar_tab_from_write_start', '{{"(A,$)", {"abc"}}, {"(T5,A)", {"X"}}}', .false.)
    write (10, '(A,$)') 'abc'
    write (10, '(T5,A)') 'X'
    call end_case()
    call begin_case('dollar_tab_left_limit', '{{"(A,$)", {"abcdef"}}, {"(TL3,A)", {"X"}}}', .false.)
    write (10, '(A,$)') 'abcdef'
    write (10, '(TL3,A)') 'X'
    call end_case()
    call begin_case('dollar_tab_one', '{{"(A,$)", {"abcdef"}}, {"(T1,A)", {"X"}}}', .false.)
    write (10, '(A,$)') 'abcdef'
    write (10, '(T1,A)') 'X'
    call end_case()
    call begin_case('dollar_three_writes', &
        '{{"(A,T10,A,$)", {"ab", "cd"}}, {"(T3,A,$)", {"x"}}, {"(T2,A)", {"y"}}}', .false.)
    write (10, '(A,T10,A,$)') 'ab', 'cd'
    write (10, '(T3,A,$)') 'x'
    write (10, '(T2,A)') 'y'
    call end_case()
    call begin_case('dollar_trailing_skip', '{{"(A,3X,$)", {"ab"}}, {"(A)", {"c"}}}', .false.)
    write (10, '(A,3X,$)') 'ab'
    write (10, '(A)') 'c'
    call end_case()
    call begin_case('dollar_trailing_tab', '{{"(A,T10,$)", {"ab"}}, {"(A)", {"c"}}}', .false.)
    write (10, '(A,T10,$)') 'ab'
    write (10, '(A)') 'c'
    call end_case()
    call begin_case('dollar_ended_by_empty_write', '{{"(A,$)", {"abc"}}, {"()", {}}}', .false.)
    write (10, '(A,$)') 'abc'
    write (10, '()')
    call end_case()
    call begin_case('empty_write_twice', '{{"(A,$)", {"abc"}}, {"()", {}}, {"()", {}}}', .false.)
    write (10, '(A,$)') 'abc'
    write (10, '()')
    write (10, '()')
    call end_case()
    call begin_case('dollar_not_reached_without_values', '{{"(I5,$)", {}}, {"(A)", {"x"}}}', .false.)
    write (10, '(I5,$)')
    write (10, '(A)') 'x'
    call end_case()
    call begin_case('dollar_not_reached', '{{"(I3,A,$)", {1}}}', .false.)
    write (10, '(I3,A,$)') 1
    call end_case()
    call begin_case('dollar_then_stop', '{{"(I3,$,I3)", {1}}}', .false.)
    write (10, '(I3,$,I3)') 1
    call end_case()
    call begin_case('dollar_reversion_same_line', '{{"(2I3,$)", {1, 2, 3, 4, 5}}}', .false.)
    write (10, '(2I3,$)') 1, 2, 3, 4, 5
    call end_case()
    call begin_case('dollar_suppresses_slash', '{{"(A,$,/,A)", {"a", "b"}}}', .false.)
    write (10, '(A,$,/,A)') 'a', 'b'
    call end_case()
    call begin_case('slash_after_open_line', '{{"(A,$)", {"abc"}}, {"(/,A)", {"x"}}}', .false.)
    write (10, '(A,$)') 'abc'
    write (10, '(/,A)') 'x'
    call end_case()
    call begin_case('tab_after_slash_from_column_one', '{{"(A,$)", {"ab"}}, {"(A,/,T3,A)", {"c", "d"}}}', .false.)
    write (10, '(A,$)') 'ab'
    write (10, '(A,/,T3,A)') 'c', 'd'
    call end_case()
    call begin_case('comma_fields', '{{"(F8.3,E12.4,I4)", {1.5, -0.00125, 7}}}', .true.)
    write (10, '(F8.3,E12.4,I4)') 1.5d0, -0.00125d0, 7
    call end_case()
    call begin_case('comma_dollar', '{{"(F6.2,$)", {0.5}}, {"(F6.2)", {-0.25}}}', .true.)
    write (10, '(F6.2,$)') 0.5d0
    write (10, '(F6.2)') -0.25d0
    call end_case()

    print '(A)', '// ---- report_writer_test.cpp: Real_Field_Cases {value, w, chosen field, point, comma}'
    do k = 1, size(widths)
        call field_set(widths(k))
    end do

    print '(A)', '// ---- report_writer_test.cpp: PY_Cell_Cases {value, chosen field, point, comma}'
    call py(0d0, '0.0')
    call py(-0d0, '-0.0')
    call py(1d-13, '1e-13')
    call py(1d-12, '1e-12')
    call py(-5d-6, '-5e-6')
    call py(5d-6, '5e-6')
    call py(nearest(1d-5, -1d0), '')
    call py(1d-5, '1e-5')
    call py(2.5d-4, '2.5e-4')
    call py(1d-3, '0.001')
    call py(nearest(1d-3, 1d0), '')
    call py(0.5d0, '0.5')
    call py(-0.5d0, '-0.5')
    call py(123.456789d0, '123.456789')
    call py(99999.99999d0, '99999.99999')
    call py(nearest(99999.99999d0, 1d0), '')
    call py(123456.7d0, '123456.7')
    call py(-99999999.99d0, '-99999999.99')
    call py(99999999.99d0, '99999999.99')
    call py(nearest(99999999.99d0, 1d0), '')
    call py(1d9, '1e9')
    call py(-1d9, '-1e9')
    call py(inf, 'Inf')
    call py(nan, 'NaN')

contains

    ! A real value as a C++ literal that reads back as the same double.
    function lit(x, text) result(s)
        real(8), intent(in) :: x
        character(*), intent(in) :: text
        character(:), allocatable :: s
        character(40) :: b
        if (len(text) > 0) then
            s = text
        else
            write (b, '(ES25.17E3)') x
            s = trim(adjustl(b))
        end if
    end function

    ! The text a format writes for one value, up to the end marker.
    function render(fmt, x, comma) result(s)
        character(*), intent(in) :: fmt
        real(8), intent(in) :: x
        logical, intent(in) :: comma
        character(:), allocatable :: s
        character(400) :: b
        if (comma) then
            write (b, fmt, decimal='comma') x
        else
            write (b, fmt) x
        end if
        s = b(1:index(b, '|') - 1)
    end function

    subroutine rf(k, w, d, x, text)
        character(*), intent(in) :: k, text
        integer, intent(in) :: w, d
        real(8), intent(in) :: x
        character(40) :: fmt
        write (fmt, '("(",A,I0,".",I0,",""|"")")') k, w, d
        write (*, '(3A,I0,A,I0,7A)') '    {''', k, ''', ', w, ', ', d, ', ', lit(x, text), ', "', &
            render(trim(fmt), x, .false.), '", "', render(trim(fmt), x, .true.), '"},'
    end subroutine

    ! The descriptor a value takes when the one given cannot hold it: an independent
    ! transcription of the formatter's fallback, each step tried in gfortran itself. Fw.d tries
    ! Fw.(d-1) down to Fw.0, then Ew.(w-7) (Ew.(w-5) under 8 columns) down to Ew.1; Ew.d tries
    ! fewer decimals down to Ew.1; last, the narrowest En.1 that holds the value.
    function fitting(desc, x) result(r)
        character(*), intent(in) :: desc
        real(8), intent(in) :: x
        character(:), allocatable :: r
        character(20) :: cand
        integer :: w, d, dd, n, dot, first
        r = desc
        if (.not. stars(desc, x)) return
        dot = index(desc, '.')
        read (desc(2:dot - 1), *) w
        read (desc(dot + 1:), *) d
        if (desc(1:1) == 'F') then
            do dd = d - 1, 0, -1
                write (cand, '("F",I0,".",I0)') w, dd
                r = trim(cand)
                if (.not. stars(r, x)) return
            end do
            first = w - 5
            if (w >= 8) first = w - 7
        else
            first = d - 1
        end if
        do dd = first, 1, -1
            write (cand, '("E",I0,".",I0)') w, dd
            r = trim(cand)
            if (.not. stars(r, x)) return
        end do
        do n = 1, 40
            write (cand, '("E",I0,".1")') n
            r = trim(cand)
            if (.not. stars(r, x)) return
        end do
    end function

    logical function stars(desc, x)
        character(*), intent(in) :: desc
        real(8), intent(in) :: x
        stars = index(render('(' // desc // ',"|")', x, .false.), '*') > 0
    end function

    subroutine fb(k, w, d, x, text)
        character(*), intent(in) :: k, text
        integer, intent(in) :: w, d
        real(8), intent(in) :: x
        character(40) :: given
        character(:), allocatable :: desc
        write (given, '(A,I0,".",I0)') k, w, d
        desc = fitting(trim(given), x)
        write (*, '(3A,I0,A,I0,11A)') '    {''', k, ''', ', w, ', ', d, ', ', lit(x, text), ', "', desc, '", "', &
            render('(' // desc // ',"|")', x, .false.), '", "', render('(' // desc // ',"|")', x, .true.), '"},'
    end subroutine

    ! An integer too wide for Iw is written as I0.
    subroutine ifb(w, n)
        integer, intent(in) :: w, n
        character(40) :: fmt
        character(100) :: b
        write (fmt, '("(I",I0,",""|"")")') w
        write (b, fmt) n
        if (index(b, '*') == 0) stop 'ifb: the value fits'
        write (b, '(I0,"|")') n
        write (*, '(A,I0,A,I0,3A)') '    {', w, ', ', n, ', "I0", "', b(1:index(b, '|') - 1), '"},'
    end subroutine

    subroutine ic(w, n)
        integer, intent(in) :: w, n
        character(40) :: fmt
        character(100) :: b
        write (fmt, '("(I",I0,",""|"")")') w
        write (b, fmt) n
        write (*, '(A,I0,A,I0,3A)') '    {', w, ', ', n, ', "', b(1:index(b, '|') - 1), '"},'
    end subroutine

    subroutine tc(w, t)
        integer, intent(in) :: w
        character(*), intent(in) :: t
        character(40) :: fmt
        character(100) :: b
        if (w < 0) then
            fmt = '(A,"|")'
        else
            write (fmt, '("(A",I0,",""|"")")') w
        end if
        write (b, fmt) t
        write (*, '(A,I0,5A)') '    {', w, ', "', t, '", "', b(1:index(b, '|') - 1), '"},'
    end subroutine

    subroutine begin_case(name, writes, comma)
        character(*), intent(in) :: name, writes
        logical, intent(in) :: comma
        character(5) :: flag
        if (comma) then
            open (10, file='gfortran_reference.tmp', status='replace', form='formatted', decimal='comma')
        else
            open (10, file='gfortran_reference.tmp', status='replace', form='formatted')
        end if
        flag = 'false'
        if (comma) flag = 'true'
        write (*, '(7A)') '    {"', name, '", ', trim(flag), ', ', writes, ','
    end subroutine

    ! Ends the case with the same marker the C++ test writes, so a line left open shows as the
    ! marker on that line; then prints the file's lines with their trailing blanks.
    subroutine end_case()
        character(400) :: line
        integer :: n, ios
        logical :: first
        write (10, '(A)') '<end>'
        close (10)
        open (10, file='gfortran_reference.tmp', status='old', form='formatted')
        write (*, '(A)', advance='no') '     {'
        first = .true.
        do
            read (10, '(A)', advance='no', size=n, iostat=ios) line
            if (is_iostat_end(ios)) exit
            if (.not. first) write (*, '(A)', advance='no') ', '
            write (*, '(3A)', advance='no') '"', line(1:n), '"'
            first = .false.
        end do
        write (*, '(A)') '}},'
        close (10, status='delete')
    end subroutine

    ! 10**n, exact for the powers used (every step is an exactly representable product or one
    ! correctly rounded division).
    function p10(n) result(p)
        integer, intent(in) :: n
        real(8) :: p
        integer :: i
        p = 1d0
        do i = 1, abs(n)
            p = p * 10d0
        end do
        if (n < 0) p = 1d0 / p
    end function

    ! The field a report cell of width w takes for x: an independent transcription of the
    ! engine's field choice, written out here so each expected cell names its descriptor; a
    ! value that descriptor cannot hold takes the one fitting() finds.
    subroutine field(x0, w, text)
        real(8), intent(in) :: x0
        integer, intent(in) :: w
        character(*), intent(in) :: text
        real(8) :: x, a
        character(40) :: fmt, desc
        character(:), allocatable :: p, c
        character(200) :: b
        x = x0
        a = abs(x)
        if (ieee_is_nan(x)) then
            write (desc, '("A",I0)') w
            write (fmt, '("(",A,",""|"")")') trim(desc)
            write (b, fmt) '  Not-a-Number'
            p = b(1:index(b, '|') - 1)
            c = p
        else
            if (a < 1d-12) then
                x = 0d0
                a = 0d0
            end if
            if (x == 0d0 .or. a < 1d-25) then
                write (desc, '("F",I0,".",I0)') w - 1, w - 8
            else if (a > p10(w - 3) - 1d0) then
                write (desc, '("E",I0,".",I0)') w - 1, w - 8
            else if (a > 1000d0) then
                write (desc, '("F",I0,".0")') w - 1
            else if (a > p10(9 - w)) then
                write (desc, '("F",I0,".",I0)') w - 1, w - 6
            else if (a >= p10(7 - w)) then
                write (desc, '("F",I0,".",I0)') w - 1, w - 5
            else
                write (desc, '("E",I0,".",I0)') w - 1, w - 8
            end if
            desc = fitting(trim(desc), x)
            write (fmt, '("(1X,",A,",""|"")")') trim(desc)
            p = render(trim(fmt), x, .false.)
            c = render(trim(fmt), x, .true.)
        end if
        write (*, '(A,A,A,I0,7A)') '    {', lit(x0, text), ', ', w, ', "', trim(desc), '", "', &
            p, '", "', c, '"},'
    end subroutine

    subroutine field_set(w)
        integer, intent(in) :: w
        real(8) :: b3, b5, b7
        b3 = p10(w - 3) - 1d0
        b5 = p10(9 - w)
        b7 = p10(7 - w)
        call field(0d0, w, '0.0')
        call field(1d-26, w, '1e-26')
        call field(1d-13, w, '1e-13')
        call field(nearest(1d-12, -1d0), w, '')
        call field(1d-12, w, '1e-12')
        call field(2d-6, w, '2e-6')
        call field(nearest(b7, -1d0), w, '')
        call field(b7, w, '')
        call field(nearest(b7, 1d0), w, '')
        call field(-b7, w, '')
        call field(nearest(b5, -1d0), w, '')
        call field(b5, w, '')
        call field(nearest(b5, 1d0), w, '')
        call field(0.5d0, w, '0.5')
        call field(-2.25d0, w, '-2.25')
        call field(123.456d0, w, '123.456')
        call field(999.99999999999d0, w, '999.99999999999')
        call field(1000d0, w, '1000.0')
        call field(-1000d0, w, '-1000.0')
        call field(nearest(1000d0, 1d0), w, '')
        call field(1000.5d0, w, '1000.5')
        call field(nearest(b3, -1d0), w, '')
        call field(b3, w, '')
        call field(-b3, w, '')
        call field(nearest(b3, 1d0), w, '')
        call field(1d200, w, '1e200')
        call field(-1d200, w, '-1e200')
        call field(inf, w, 'Inf')
        call field(-inf, w, '-Inf')
        call field(nan, w, 'NaN')
    end subroutine

    ! The p-y table cell: an independent transcription of the cell rule.
    subroutine py(v0, text)
        real(8), intent(in) :: v0
        character(*), intent(in) :: text
        real(8) :: v, a
        character(40) :: fmt, desc
        character(200) :: p, c
        v = v0
        a = abs(v)
        if (ieee_is_nan(v)) then
            desc = 'A12'
            write (p, '(A12)') 'Not-a-Number'
            c = p
        else
            if (a < 1d-12) then
                v = 0d0
                a = 0d0
            end if
            if (v == 0d0 .or. a < 1d-25) then
                desc = '1X,F11.5'
            else if (a > 99999999.99d0) then
                desc = 'E12.5'
            else if (a > 99999.99999d0) then
                desc = '1X,F11.0'
            else if (a > 0.001d0) then
                desc = '1X,F11.5'
            else if (a >= 0.00001d0) then
                desc = '1X,F11.8'
            else
                desc = 'E12.5'
            end if
            write (fmt, '("(",A,",""|"")")') trim(desc)
            p = render(trim(fmt), v, .false.)
            c = render(trim(fmt), v, .true.)
        end if
        write (*, '(9A)') '    {', lit(v0, text), ', "', trim(desc), '", "', p(1:12), '", "', c(1:12), '"},'
    end subroutine

end program gfortran_reference
