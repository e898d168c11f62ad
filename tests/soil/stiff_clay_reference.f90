! Reference lines of the printed stiff-clay p-y curves, written by gfortran.
!
! The expected report lines and plot records in tests/soil/stiff_clay_report_test.cpp were
! produced by this program and pasted in unchanged. The curves are computed here on their own
! from the published equations (Reese, Cox and Koop 1975 for stiff clay below free water; Welch
! and Reese 1972 for stiff clay above free water), for the hand-value cases of the tests:
!   below free water: b = 24 in, c = 1500 psf, gamma' = 60 pcf, z = 4 ft, default eps50 0.007,
!     default k 500 pci (static) or 200 pci (cyclic);
!   above free water: b = 24 in, c = 2000 psf, gamma' = 60 pcf, eps50 = 0.005, z = 5 ft, static
!     and cyclic with N = 100; with k: the same clay with k = 500 pci.
! To reproduce them:
!
!   gfortran -o stiff_clay_reference tests/soil/stiff_clay_reference.f90 && ./stiff_clay_reference
!
! (GNU Fortran 12.2.) Its output is C++ string literals, one per line.
program stiff_clay_reference
    implicit none
    real(8) :: b, c, g, z, H, As, Ac, pct, pcd, pc, pu, y50, eps, k, kz, yp, y, p, t, reach, N, Pt, Pd
    real(8), parameter :: static_tail(4) = [10d0, 14d0, 18d0, 19d0], cyclic_tail(4) = [1.0d0, 1.4d0, 1.8d0, 1.9d0]
    integer :: j

    b = 24d0
    g = 60d0 / 1728d0

    ! ---- stiff clay below free water, static
    c = 1500d0 / 144d0
    z = 48d0
    H = 48d0
    eps = 0.007d0
    k = 500d0
    As = fit_As(H / b)
    Ac = fit_Ac(H / b)
    pct = (g * b + 2.83d0 * c) * H + 2d0 * c * b
    pcd = 11d0 * c * b
    pc = min(pct, pcd)
    y50 = eps * b
    kz = k * z
    pu = (0.5d0 * sqrt(6d0 * As) - 0.411d0 - 0.75d0 * As) * pc
    print '(A)', '// ---- below free water, static'
    call title('p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water')
    call ival('Soil Layer Number', 1)
    call val('Depth of top of Layer 1 below pile head', 0d0, 'F12.3', 'ft')
    call val('Depth of p-y curve below pile head', z / 12d0, 'F12.3', 'ft')
    call val('Depth of p-y curve below ground surface', z / 12d0, 'F12.3', 'ft')
    call val('Equivalent depth of p-y curve', H / 12d0, 'F12.3', 'ft')
    call val('Pile diameter', b, 'F12.3', 'in')
    call val('Undrained cohesion at curve depth', c * 144d0, 'F12.3', 'psf')
    call val('Average cohesion between ground surface and depth', c * 144d0, 'F12.5', 'psf')
    call val('Average Eff. Unit Weight', g * 1728d0, 'F12.3', 'pcf')
    call val('Ground slope angle', 0d0, 'F12.3', 'degrees')
    call val('Pile batter angle', 0d0, 'F12.3', 'degrees')
    call val('Effective slope angle', 0d0, 'F12.3', 'degrees')
    call val('k', k, 'F12.3', 'pci')
    call val('Epsilon50', eps, 'F12.5', '')
    call val('y50', y50, 'F12.3', 'in')
    call val('As', As, 'F12.5', '')
    call val('Ac (not used)', Ac, 'F12.5', '')
    call val('pct', pct, 'F12.3', 'lb/in')
    call val('pcd', pcd, 'F12.3', 'lb/in')
    call val('pc', pc, 'F12.3', 'lb/in')
    call val('pu', pu, 'F12.3', 'lb/in')
    call val('p-multiplier', 1d0, 'F12.5', '')
    call val('y-multiplier', 1d0, 'F12.5', '')
    call val('Sloping Ground Factor', 1d0, 'F12.3', '')
    print '(A)', '// rows'
    do j = 1, 17
        if (j <= 13) then
            y = (j - 1) * 0.5d0 * As * y50
        else
            y = static_tail(j - 13) * As * y50
        end if
        call row(y, bw_static(y))
    end do
    print '(A)', '// plot Line 8 of rows 3 and 17'
    y = 2 * 0.5d0 * As * y50
    call line_8(y, bw_static(y), 3, '): y(in), p(lb/in), for static stiff clay w/free water')
    y = 19d0 * As * y50
    call line_8(y, bw_static(y), 17, '): y(in), p(lb/in), for static stiff clay w/free water')
    call line_7_one(48d0, 'Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ')

    ! ---- below free water, cyclic (default k 200 pci)
    k = 200d0
    kz = k * z
    yp = 4.1d0 * As * y50
    pu = (0.936d0 * Ac - 0.4182d0 * As) * pc
    print '(A)', '// ---- below free water, cyclic'
    call val('k', k, 'F12.3', 'pci')
    call val('As', As, 'F12.3', '')
    call val('Ac', Ac, 'F12.5', '')
    call val('pu', pu, 'F12.3', 'lb/in')
    call val('Number of Cycles of Loading', 100d0, 'F12.0', 'cycles')
    print '(A)', '// rows (cells of Write_Real_Field, width 12)'
    do j = 1, 17
        if (j <= 13) then
            y = (j - 1) * 0.05d0 * yp
        else
            y = cyclic_tail(j - 13) * yp
        end if
        call cyclic_row(y, bw_cyclic(y))
    end do
    print '(A)', '// rows 2 and 17 stretched to twice the last deflection'
    call cyclic_row(2d0 * 0.05d0 * yp, bw_cyclic(2d0 * 0.05d0 * yp))
    call cyclic_row(2d0 * 1.9d0 * yp, bw_cyclic(2d0 * 1.9d0 * yp))

    ! ---- above free water, static, N = 1
    c = 2000d0 / 144d0
    z = 60d0
    H = 60d0
    eps = 0.005d0
    N = 1d0
    y50 = 2.5d0 * eps * b
    Pt = (3d0 * b + 0.5d0 * H) * c + g * H * b
    Pd = 9d0 * c * b
    pu = min(Pt, Pd)
    print '(A)', '// ---- above free water, static'
    call title('p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water')
    call ival('Soil Layer Number', 1)
    call val('Depth of p-y curve below pile head', z / 12d0, 'F12.3', 'ft')
    call val('Depth of p-y curve below ground surface', z / 12d0, 'F12.3', 'ft')
    call val('Depth of top of layer 1 below pile head', 0d0, 'F12.3', 'ft')
    call val('Equiv. depth of p-y curve below ground surface', H / 12d0, 'F12.3', 'ft')
    call val('Pile diameter', b, 'F12.3', 'in')
    call val('Ground slope angle', 0d0, 'F12.3', 'degrees')
    call val('Pile batter angle', 0d0, 'F12.3', 'degrees')
    call val('Effective slope angle', 0d0, 'F12.3', 'degrees')
    call val('Undrained cohesion', c, 'F12.3', 'psi')
    call val('Undrained cohesion', c * 144d0, 'F12.3', 'psf')
    call val('Average effective unit weight', g, 'F12.5', 'pci')
    call val('Average effective unit weight', g * 1728d0, 'F12.3', 'pcf')
    call val('Epsilon-50', eps, 'F12.5', '')
    call val('Pct', Pt, 'F12.3', 'lb/in')
    call val('Pcd', Pd, 'F12.3', 'lb/in')
    call val('Pu', pu, 'F12.3', 'lb/in')
    call val('y50', y50, 'F12.5', 'in')
    call val('p-multiplier', 1d0, 'F12.5', '')
    call val('y-multiplier', 1d0, 'F12.5', '')
    call val('Sloping Ground Factor', 1d0, 'F12.3', '')
    print '(A)', '// rows'
    reach = 16d0 + 9.6d0 * log10(N)
    do j = 1, 17
        if (j == 1) then
            y = 0d0
        else if (j <= 16) then
            t = (j - 1) / 15d0
            y = y50 * t**4 * reach
        else
            y = 1.25d0 * reach * y50
        end if
        if (y <= 16d0 * y50) then
            p = 0.5d0 * pu * (y / y50)**0.25d0
        else
            p = pu
        end if
        call row(y, p)
    end do

    ! ---- above free water, cyclic, N = 100
    N = 100d0
    reach = 16d0 + 9.6d0 * log10(N)
    print '(A)', '// ---- above free water, cyclic, N = 100'
    call title('p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water')
    call val('Number of cycles of loading', N, 'F12.0', 'cycles')
    do j = 1, 17
        if (j == 1) then
            y = 0d0
        else if (j <= 16) then
            t = (j - 1) / 15d0
            y = y50 * t**4 * reach
        else
            y = 1.25d0 * reach * y50
        end if
        p = min(pu, 0.5d0 * pu * (y / ((1d0 + 0.6d0 * log10(N)) * y50))**0.25d0)
        call row(y, p)
    end do

    ! ---- above free water with k = 500 pci, static
    k = 500d0
    kz = k * z
    N = 1d0
    reach = 16d0 + 9.6d0 * log10(N)
    print '(A)', '// ---- above free water with k, static'
    print '(A)', '"",'
    print '(A)', '"",'
    print '(3A)', '"', 'p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water', '",'
    print '(3A)', '"', 'with Option of Defining Initial k', '",'
    print '(A)', '"",'
    call ival('Soil Layer Number', 1)
    call val('Depth of top of Layer 1 below pile head', 0d0, 'F12.3', 'ft')
    call val('Depth of p-y curve below pile head', z / 12d0, 'F12.3', 'ft')
    call val('Depth of p-y curve below ground surface', z / 12d0, 'F12.3', 'ft')
    call val('Equivalent depth of p-y curve', H / 12d0, 'F12.3', 'ft')
    call val('Pile diameter', b, 'F12.3', 'in')
    call val('Undrained cohesion', c * 144d0, 'F12.3', 'psf')
    call val('Average eff. unit weight', g * 1728d0, 'F12.3', 'pcf')
    call val('Ground slope angle', 0d0, 'F12.3', 'degrees')
    call val('Pile batter angle', 0d0, 'F12.3', 'degrees')
    call val('Effective slope angle', 0d0, 'F12.3', 'degrees')
    call val('k_py', k, 'F12.0', 'pci')
    call val('Epsilon_50', eps, 'F12.5', '')
    call val('Pct', Pt, 'F12.3', 'lb/in')
    call val('Pcd', Pd, 'F12.3', 'lb/in')
    call val('Pu', pu, 'F12.3', 'lb/in')
    call val('y50', y50, 'F12.3', 'in')
    call val('p-multiplier', 1d0, 'F12.5', '')
    call val('y-multiplier', 1d0, 'F12.5', '')
    call val('Sloping Ground Factor', 1d0, 'F12.3', '')
    print '(A)', '// rows'
    do j = 1, 17
        if (j == 1) then
            y = 0d0
        else if (j <= 16) then
            t = (j - 1) / 15d0
            y = y50 * t**4 * reach
        else
            y = 1.25d0 * reach * y50
        end if
        if (y <= 16d0 * y50) then
            p = min(0.5d0 * pu * (y / y50)**0.25d0, kz * y)
        else
            p = pu
        end if
        call row(y, p)
    end do

    ! ---- sloping ground, 10 degrees: the factors of the two directions and the Line 7 records
    t = 10d0 * 3.141592653589793d0 / 180d0
    print '(A)', '// ---- sloping ground, 10 degrees'
    call val('Effective slope angle', t * 180d0 / 3.141592653589793d0, 'F12.3', 'degrees')
    call val('Sloping Ground Factor', 1d0 / (1d0 + tan(t)), 'F12.3', '')
    call val('Sloping Ground Factor', cos(t) * 0.7071067811865476d0 / cos(t + 0.7853981633974483d0), 'F12.3', '')
    call val('Sloping Ground Factor', cos(t) * 0.70710678119d0 / cos(t + 0.7853981633974483d0), 'F12.3', '')
    ! above free water at 5 ft, pile moving down the slope: Pct = 1466.667 x Fs
    call val('Pct', 1466.6666666666667d0 * cos(t) * 0.70710678119d0 / cos(t + 0.7853981633974483d0), 'F12.3', 'lb/in')
    call line_7_two(60d0, 1, '(+) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ')
    call line_7_two(60d0, 2, '(-) Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ')
    call line_7_two(48d0, 2, '(-) Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ')
    call line_7_two(60d0, 1, '(+) Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ')

    ! ---- below free water in SI units: b = 0.6 m, c = 100 kPa, gamma' = 9 kN/m3, z = 1.2 m,
    ! default eps50 0.005 and k 271447.1 kN/m3 (class 95.76 to 191.52 kPa)
    b = 0.6d0
    c = 100d0
    g = 9d0
    z = 1.2d0
    H = 1.2d0
    eps = 0.005d0
    k = 271447.1d0
    As = fit_As(H / b)
    pct = (g * b + 2.83d0 * c) * H + 2d0 * c * b
    pcd = 11d0 * c * b
    pc = min(pct, pcd)
    y50 = eps * b
    kz = k * z
    pu = (0.5d0 * sqrt(6d0 * As) - 0.411d0 - 0.75d0 * As) * pc
    print '(A)', '// ---- below free water, SI'
    call val('Depth of top of Layer 1 below pile head', 0d0, 'F12.3', 'm')
    call val('Depth of p-y curve below pile head', z, 'F12.3', 'm')
    call val('Pile diameter', b * 1000d0, 'F12.3', 'mm')
    call val('Undrained cohesion at curve depth', c, 'F12.3', 'kPa')
    call val('Average cohesion between ground surface and depth', c, 'F12.5', 'kPa')
    call val('Average Eff. Unit Weight', g, 'F12.5', 'kN/m3')
    call val('k', k, 'F12.3', 'kN/m3')
    call val('y50', y50, 'F12.3', 'm')
    call val('pct', pct, 'F12.3', 'kN/m')
    call val('pc', pc, 'F12.3', 'kN/m')
    call val('pu', pu, 'F12.3', 'kN/m')
    y = 2 * 0.5d0 * As * y50
    call row(y, bw_static(y))
    call line_8(y, bw_static(y), 3, '): y(m),  p(kN/m),  for static stiff clay w/free water')
    call line_7_one(z, 'Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ')

contains

    subroutine line_7_two(depth, d, words)
        real(8), intent(in) :: depth
        integer, intent(in) :: d
        character(*), intent(in) :: words
        character(250) :: line
        write (line, '(E15.7,2I5,T120,A,I0)') depth, 17, d, 'Line 7:  ' // words, d
        print '(3A)', '"', trim(line), '",'
    end subroutine

    subroutine line_7_one(depth, words)
        real(8), intent(in) :: depth
        character(*), intent(in) :: words
        character(250) :: line
        write (line, '(E15.7,I5,T120,A,I0)') depth, 17, 'Line 7:  ' // words, 1
        print '(3A)', '"', trim(line), '",'
    end subroutine

    real(8) function fit_As(x)
        real(8), intent(in) :: x
        if (x > 3.3d0) then
            fit_As = 0.6d0
        else
            fit_As = min(0.6d0, 0.2345d0 + 0.2958796d0 * x - 0.0786111d0 * x**2 + 0.0068981d0 * x**3)
        end if
    end function

    real(8) function fit_Ac(x)
        real(8), intent(in) :: x
        if (x > 1.5d0) then
            fit_Ac = 0.3d0
        else
            fit_Ac = min(0.3d0, 0.2d0 + 0.153333d0 * x - 0.075d0 * x**2 + 0.011667d0 * x**3)
        end if
    end function

    real(8) function bw_static(y)
        real(8), intent(in) :: y
        real(8) :: p0
        p0 = 0.5d0 * pc * sqrt(y / y50)
        if (y <= As * y50) then
            bw_static = p0
        else if (y <= 6d0 * As * y50) then
            bw_static = p0 - 0.055d0 * pc * (y / (As * y50) - 1d0)**1.25d0
        else if (y <= 18d0 * As * y50) then
            bw_static = 0.5d0 * pc * sqrt(6d0 * As) - 0.411d0 * pc - 0.0625d0 * pc * (y - 6d0 * As * y50) / y50
        else
            bw_static = 0.5d0 * pc * sqrt(6d0 * As) - 0.75d0 * As * pc - 0.411d0 * pc
        end if
        bw_static = min(bw_static, kz * y)
    end function

    real(8) function bw_cyclic(y)
        real(8), intent(in) :: y
        if (y <= 0.6d0 * yp) then
            bw_cyclic = Ac * pc * (1d0 - abs((y - 0.45d0 * yp) / (0.45d0 * yp))**2.5d0)
        else if (y <= 1.8d0 * yp) then
            bw_cyclic = 0.936d0 * Ac * pc - 0.085d0 * pc * (y - 0.6d0 * yp) / y50
        else
            bw_cyclic = 0.936d0 * Ac * pc - 0.102d0 * pc * yp / y50
        end if
        bw_cyclic = min(bw_cyclic, kz * y)
    end function

    subroutine title(text)
        character(*), intent(in) :: text
        print '(A)', '"",'
        print '(A)', '"",'
        print '(3A)', '"', text, '",'
        print '(A)', '"",'
    end subroutine

    subroutine ival(label, v)
        character(*), intent(in) :: label
        integer, intent(in) :: v
        character(120) :: line
        write (line, '(A,T56,A,I12)') label, '= ', v
        print '(3A)', '"', trim(line), '",'
    end subroutine

    subroutine val(label, v, field, unit)
        character(*), intent(in) :: label, field, unit
        real(8), intent(in) :: v
        character(120) :: line
        if (len(unit) == 0) then
            write (line, '(A,T56,A,' // field // ')') label, '= ', v
        else
            write (line, '(A,T56,A,' // field // ',1X,A)') label, '= ', v, unit
        end if
        print '(3A)', '"', trim(line), '",'
    end subroutine

    ! The cell of a p-y table row: one blank and F11.5 (F11.0 above 99999.99999, F11.8 from
    ! 0.00001 to 0.001), E12.5 outside.
    function cell(v) result(text)
        real(8), intent(in) :: v
        character(12) :: text
        real(8) :: a
        a = abs(v)
        if (a < 1d-12) a = 0d0
        if (a == 0d0) then
            write (text, '(1X,F11.5)') 0d0
        else if (a > 99999999.99d0) then
            write (text, '(E12.5)') v
        else if (a > 99999.99999d0) then
            write (text, '(1X,F11.0)') v
        else if (a > 0.001d0) then
            write (text, '(1X,F11.5)') v
        else if (a >= 0.00001d0) then
            write (text, '(1X,F11.8)') v
        else
            write (text, '(E12.5)') v
        end if
    end function

    ! The field of Write_Real_Field with width 12.
    function real_field(v) result(text)
        real(8), intent(in) :: v
        character(12) :: text
        real(8) :: a
        a = abs(v)
        if (a < 1d-12) a = 0d0
        if (a == 0d0) then
            write (text, '(1X,F11.4)') 0d0
        else if (a > 999999999d0) then
            write (text, '(1X,E11.4)') v
        else if (a > 1000d0) then
            write (text, '(1X,F11.0)') v
        else if (a > 0.001d0) then
            write (text, '(1X,F11.6)') v
        else if (a >= 0.00001d0) then
            write (text, '(1X,F11.7)') v
        else
            write (text, '(1X,E11.4)') v
        end if
    end function

    subroutine row(y, p)
        real(8), intent(in) :: y, p
        print '(5A)', '"  ', cell(y), '      ', cell(p), '",'
    end subroutine

    subroutine cyclic_row(y, p)
        real(8), intent(in) :: y, p
        print '(5A)', '"   ', real_field(y), '     ', real_field(p), '",'
    end subroutine

    subroutine line_8(y, p, j, words)
        real(8), intent(in) :: y, p
        integer, intent(in) :: j
        character(*), intent(in) :: words
        character(200) :: line
        write (line, '(2E15.7,T120,A,I0,A)') y, p, 'Line 8(', j, words
        print '(3A)', '"', trim(line), '",'
    end subroutine

end program stiff_clay_reference
