! Reference values of the printed rock and residual-soil curves, written by gfortran.
!
! The number fields of the report blocks and the table rows expected in the rock criterion tests
! (tests/soil/*_rock_test.cpp style files: weak_rock_test.cpp, vuggy_limestone_test.cpp,
! massive_rock_test.cpp, piedmont_residual_test.cpp) were produced by this program and pasted in
! unchanged. Each example is computed here again from the published equations (Reese 1997 for
! weak rock; the vuggy limestone lines; Liang et al. 2009 with the Hoek-Brown envelope for
! massive rock; the Piedmont correlations), in double precision, and written with the edit
! descriptors the report uses. To reproduce:
!
!   gfortran -o rock_reference tests/soil/rock_reference.f90 && ./rock_reference
!
! A field is printed between quotes as the text that follows "= " (value and unit); a row as the
! whole table line.
program rock_reference
    implicit none
    call weak_rock()
    call vuggy_limestone()
    call piedmont()
    call massive_rock()
    call massive_rock_curve_stiffness()
contains

    ! The cell of a p-y table row, by magnitude.
    function cell(v) result(c)
        real(8), intent(in) :: v
        character(len=12) :: c
        real(8) :: w, a
        w = v
        a = abs(w)
        if (a < 1d-12) then
            w = 0d0
            a = 0d0
        end if
        if (w == 0d0 .or. a < 1d-25) then
            write (c, '(1X,F11.5)') 0d0
        else if (a > 99999999.99d0) then
            write (c, '(E12.5)') w
        else if (a > 99999.99999d0) then
            write (c, '(1X,F11.0)') w
        else if (a > 0.001d0) then
            write (c, '(1X,F11.5)') w
        else if (a >= 0.00001d0) then
            write (c, '(1X,F11.8)') w
        else
            write (c, '(E12.5)') w
        end if
    end function

    ! The 12-column cell of a real written by magnitude in the report blocks.
    function real_cell(v) result(c)
        real(8), intent(in) :: v
        character(len=12) :: c
        real(8) :: w, a
        w = v
        a = abs(w)
        if (a < 1d-12) then
            w = 0d0
            a = 0d0
        end if
        if (w == 0d0 .or. a < 1d-25) then
            write (c, '(1X,F11.4)') 0d0
        else if (a > 1d9 - 1d0) then
            write (c, '(1X,E11.4)') w
        else if (a > 1000d0) then
            write (c, '(1X,F11.0)') w
        else if (a > 1d-3) then
            write (c, '(1X,F11.6)') w
        else if (a >= 1d-5) then
            write (c, '(1X,F11.7)') w
        else
            write (c, '(1X,E11.4)') w
        end if
    end function

    subroutine row(y, p)
        real(8), intent(in) :: y, p
        print '(A,A,A,A,A)', '"  ', cell(y), '      ', cell(p), '"'
    end subroutine

    subroutine field(name, text)
        character(len=*), intent(in) :: name, text
        print '(A,A,A,A,A)', name, ': "', text, '"'
    end subroutine

    ! Weak rock, US units: b = 24 in, q_ur = 200 psi, RQD = 75 %, E_ir = 10,000 psi,
    ! k_rm = 0.0005, unit weight 108 pcf, at 100 in below the head and the ground (rock from 0).
    subroutine weak_rock()
        real(8) :: b, q, rqd, e, krm, gam, z, xr, alpha, kir, pur, bigk, yrm, ya, y(17), f(13), p
        character(len=40) :: t
        integer :: j
        b = 24d0; q = 200d0; rqd = 75d0; e = 10000d0; krm = 0.0005d0; gam = 108d0 / 1728d0; z = 100d0
        xr = (z + 1d-8) - 0d0
        alpha = 1d0 - 0.006666666667d0 * rqd
        if (xr <= 3d0 * b) then
            kir = 100d0 + 400d0 * xr / (3d0 * b)
            pur = alpha * q * b * (1d0 + 1.4d0 * xr / b)
        else
            kir = 500d0
            pur = 5.2d0 * alpha * q * b
        end if
        bigk = kir * e
        yrm = krm * b
        ya = (pur / (2d0 * yrm**0.25d0 * bigk))**1.333d0
        print '(A)', '// ---- weak rock'
        write (t, '(F12.3,A)') z / 12d0, ' ft'; call field('depth', trim(t))
        write (t, '(F12.3,A)') b, ' in'; call field('diameter', trim(t))
        write (t, '(F12.3,A)') 1728d0 * gam, ' pcf'; call field('unit weight', trim(t))
        write (t, '(F12.3,A)') q, ' psi'; call field('strength', trim(t))
        write (t, '(F12.0,A)') e, ' psi'; call field('Eir', trim(t))
        write (t, '(F12.3,A)') rqd, ' %'; call field('RQD', trim(t))
        write (t, '(F12.5)') krm; call field('k_rm', trim(t))
        write (t, '(F12.3)') alpha; call field('alpha_r', trim(t))
        write (t, '(F12.3,A)') xr, ' in'; call field('Xr', trim(t))
        write (t, '(F12.0)') kir; call field('kir', trim(t))
        write (t, '(E12.5,A)') bigk, ' psi'; call field('Mir', trim(t))
        write (t, '(F12.5,A)') 3d0 * b / 80d0, ' in'; call field('Yu', trim(t))
        write (t, '(F12.5)') yrm; call field('Yrm', trim(t))
        write (t, '(E12.5)') ya; call field('Y_A', trim(t))
        write (t, '(F12.3,A)') pur, ' lb/in'; call field('Pu', trim(t))
        f = [0.02d0, 0.04d0, 0.06d0, 0.08d0, 0.1d0, 0.2d0, 0.3d0, 0.4d0, 0.5d0, 0.6d0, 0.7d0, 0.8d0, 0.9d0]
        y(1) = 0d0
        y(2) = ya
        do j = 3, 15
            y(j) = ya + f(j - 2) * (16d0 * yrm - ya)
        end do
        y(16) = 16d0 * yrm
        y(17) = 20d0 * yrm
        do j = 1, 17
            if (y(j) < ya) then
                p = bigk * y(j)
            else
                p = min(pur, (pur / 2d0) * (y(j) / yrm)**0.25d0)
            end if
            call row(y(j), p)
        end do
    end subroutine

    ! Vuggy limestone, US units: b = 36 in, q_u = 2000 psi, unit weight 138.24 pcf, at 120 in.
    subroutine vuggy_limestone()
        real(8) :: b, qu, su, gam, zg, y1, p1, k1, yu, y(17), p
        character(len=40) :: t
        integer :: j
        b = 36d0; qu = 2000d0; gam = 0.08d0; zg = 120d0
        su = qu / 2d0
        y1 = 0.0004d0 * b
        p1 = 0.8d0 * b * su
        k1 = 2000d0 * su
        yu = (b * su - p1) / (100d0 * su) + y1
        print '(A)', '// ---- vuggy limestone'
        write (t, '(F12.3,A)') zg / 12d0, ' ft'; call field('depth', trim(t))
        write (t, '(F12.3,A)') b, ' in'; call field('diameter', trim(t))
        write (t, '(F12.3,A)') qu, ' psi'; call field('strength', trim(t))
        y(1) = 0d0
        do j = 2, 17
            y(j) = y1 + (j - 2) * (yu - y1) / 15d0
        end do
        do j = 1, 17
            if (y(j) < y1) then
                p = k1 * y(j)
            else if (y(j) <= yu) then
                p = 100d0 * su * (y(j) - y1) + p1
            else
                p = 0.5d0 * gam * b * zg
            end if
            call row(y(j), p)
        end do
    end subroutine

    ! Piedmont residual soil, US units: SPT N60 = 10 blows/ft, b = 24 in, at 60 in.
    subroutine piedmont()
        real(8) :: b, n60, es, y1, y2, k1, pf, y(17), p
        character(len=40) :: t
        integer :: j
        b = 24d0; n60 = 10d0
        es = 22d0 * n60
        y1 = 0.001d0 * b
        y2 = 0.0375d0 * b
        k1 = b * es
        pf = 0.00811202840151955d0 * b * b * es
        print '(A)', '// ---- Piedmont'
        write (t, '(F12.3,A)') n60, ' blows/ft'; call field('N60', trim(t))
        write (t, '(F12.3,A)') es, ' psi/in'; call field('Es_i', trim(t))
        y(1) = 0d0
        y(2) = y1
        do j = 3, 15
            y(j) = y1 + (j - 2) * (y2 - y1) / 14d0
        end do
        y(16) = y2
        y(17) = 1.05d0 * y2
        do j = 1, 17
            if (y(j) < y1) then
                p = k1 * y(j)
            else if (y(j) < y2) then
                p = es * b * y(j) * (1d0 - 0.21624703162973105d0 * log(1000d0 * y(j) / b))
            else
                p = pf
            end if
            call row(y(j), p)
        end do
    end subroutine

    ! The Hoek-Brown envelope as Mohr-Coulomb parameters at the minor principal stress s3.
    subroutine mohr_coulomb(s3, qu, mb, s, a, s1, sn, tau, phi, c)
        real(8), intent(in) :: s3, qu, mb, s, a
        real(8), intent(out) :: s1, sn, tau, phi, c
        real(8) :: d
        s1 = s3 + qu * (mb * s3 / qu + s)**a
        d = s1 - s3
        sn = s3 + d * d / (2d0 * d + 0.5d0 * mb * qu)
        tau = (sn - s3) * sqrt(1d0 + mb * qu / (2d0 * d))
        phi = 1.5707963267948966d0 - asin(min(1d0, 2d0 * tau / d))
        c = tau - sn * tan(phi)
    end subroutine

    ! Massive rock, US units: b = 36 in, q_u = 1000 psi, m_i = 10, GSI = 100, nu = 0.25,
    ! E_i = 2,000,000 psi, input E_m = 1,000,000 psi, EI = 1e11 lb-in2, unit weight 0.08 pci,
    ! rock from the ground at the head, the point 60 in down.
    subroutine massive_rock()
        real(8), parameter :: pi = 3.141592653589793d0, q4 = 0.7853981633974483d0
        real(8) :: b, qu, mi, gsi, nu, ei, em, eip, gam, z, h, mb, s, a, s3, stop, sv, s1, sn, tau, phi, c
        real(8) :: th, be, ka, k0, savg, zo, c1, c2, c3, c4, c5, pus, s1d, snd, taud, phid, cd, kad, pa, tmax
        real(8) :: pud, pu, ki, yr, y(17), fac(17), div(17), p
        character(len=60) :: t
        integer :: j
        b = 36d0; qu = 1000d0; mi = 10d0; gsi = 100d0; nu = 0.25d0; ei = 2d6; em = 1d6; eip = 1d11
        gam = 0.08d0; z = 60d0
        h = z
        mb = mi * exp((gsi - 100d0) / 28d0)
        s = exp((gsi - 100d0) / 9d0)
        a = max(0.5d0, 0.65d0 - gsi / 200d0)
        s3 = max(0d0, (h / 3d0) * gam)
        stop = 0d0
        sv = max(0d0, z * gam)
        call mohr_coulomb(s3, qu, mb, s, a, s1, sn, tau, phi, c)
        th = phi / 2d0
        be = q4 + phi / 2d0
        ka = tan(q4 - phi / 2d0)**2
        k0 = 1d0 - sin(phi)
        savg = stop + 0.5d0 * h * gam
        zo = 2d0 * c / (sqrt(ka) * gam) - stop / gam
        c1 = (h * tan(be) / cos(th)) * (savg * k0 * tan(phi) + c)
        c2 = (((stop + gam * h) * b + (2d0 * stop + gam * h) * h * tan(be) * tan(th)) * tan(be) &
              + 2d0 * c1 * cos(th) * cos(be) + c * (b + 2d0 * h * tan(be) * tan(th))) / (sin(be) - tan(phi) * cos(be))
        c3 = c * (b + 2d0 * h * tan(be) * tan(th)) / cos(be) + c2 * tan(phi)
        c4 = h * tan(be) * k0 * savg / cos(th)
        c5 = max(0d0, (h - zo) * k0 * b * gam)
        pus = (2d0 * c1 * cos(th) + c3) * sin(be) + c2 * cos(be) - 2d0 * c4 * sin(th) - c5
        call mohr_coulomb(sv, qu, mb, s, a, s1d, snd, taud, phid, cd)
        kad = tan(q4 - phid / 2d0)**2
        pa = max(0d0, sv * kad - 2d0 * cd * sqrt(kad))
        tmax = 5.4194d0 * sqrt(qu)
        pud = (q4 * s1d - pa + 2d0 * tmax / 3d0) * b
        pu = min(pus, pud)
        ki = (b / 12d0) * em * exp(-2d0 * nu) * (eip / (em * b**4))**0.284d0
        print '(A)', '// ---- massive rock'
        write (t, '(A,A)') real_cell(eip), ' lb-in^2'; call field('EI', t(1:len_trim(t)))
        write (t, '(F12.3,A)') 1728d0 * gam, ' pcf'; call field('unit weight', trim(t))
        write (t, '(F12.4)') nu; call field('nu', trim(t))
        write (t, '(I10)') int(mi); call field('mi', t(1:len_trim(t)))
        write (t, '(A,A)') real_cell(ei), ' psi '; call field('E_i', t(1:len_trim(t) + 1))
        write (t, '(F12.3)') mb; call field('m_b', trim(t))
        write (t, '(A)') real_cell(a); call field('a', t(1:12))
        write (t, '(A)') real_cell(s); call field('s', t(1:12))
        write (t, '(A,A)') real_cell(em), ' psi '; call field('E_m', t(1:len_trim(t) + 1))
        write (t, '(F12.3,A)') h, ' in'; call field('H', trim(t))
        write (t, '(F12.3,A)') s3, ' psi'; call field('sigma_3', trim(t))
        write (t, '(F12.3,A)') s1, ' psi'; call field('sigma_1', trim(t))
        write (t, '(F12.3,A)') sn, ' psi'; call field('sigma_n', trim(t))
        write (t, '(F12.3,A)') tau, ' psi'; call field('tau', trim(t))
        write (t, '(F12.3,A)') phi, ' rad'; call field('phi rad', trim(t))
        write (t, '(F12.3,A)') phi * 180d0 / pi, ' deg'; call field('phi deg', trim(t))
        write (t, '(F12.3,A)') c, ' psi'; call field('c', trim(t))
        write (t, '(F12.3,A)') th, ' rad'; call field('theta', trim(t))
        write (t, '(F12.3,A)') be, ' rad'; call field('beta', trim(t))
        write (t, '(F12.3)') ka; call field('Ka', trim(t))
        write (t, '(F12.3)') k0; call field('Ko', trim(t))
        write (t, '(F12.3)') zo; call field('Zo', trim(t))
        write (t, '(A,A)') real_cell(c1), ' lb/in'; call field('C1', trim(t))
        write (t, '(A,A)') real_cell(c2), ' lb/in'; call field('C2', trim(t))
        write (t, '(A,A)') real_cell(c3), ' lb/in'; call field('C3', trim(t))
        write (t, '(A,A)') real_cell(c4), ' lb/in'; call field('C4', trim(t))
        write (t, '(A,A)') real_cell(c5), ' lb/in'; call field('C5', trim(t))
        write (t, '(F12.3,A)') sv, ' psi'; call field('sigma_v', trim(t))
        write (t, '(F12.3,A)') s1d, ' psi'; call field('sigma_1d', trim(t))
        write (t, '(F12.3,A)') phid, ' rad'; call field('phi_d rad', trim(t))
        write (t, '(F12.3,A)') phid * 180d0 / pi, ' deg'; call field('phi_d deg', trim(t))
        write (t, '(F12.3,A)') cd, ' psi'; call field('c_d', trim(t))
        write (t, '(F12.3)') kad; call field('Ka_d', trim(t))
        write (t, '(F12.3,A)') pa, ' psi'; call field('P_active', trim(t))
        write (t, '(F12.3,A)') tmax, ' psi'; call field('tau_max', trim(t))
        write (t, '(F12.3,A)') pus, ' lb/in'; call field('p_us', trim(t))
        write (t, '(F12.3,A)') pud, ' lb/in'; call field('p_ud', trim(t))
        write (t, '(F12.3,A)') pu, ' lb/in'; call field('p_u', trim(t))
        if (pud <= pus) then
            print '(A)', 'deep conditions control'
        else
            print '(A)', 'shallow conditions control'
        end if
        write (t, '(F12.3,A)') ki, ' psi'; call field('K_i', trim(t))
        yr = pu / ki
        fac = [0d0, 1d0, 0.25d0, 1d0, 1d0, 1d0, 1d0, 1d0, 4d0, 1d0, 1d0, 1d0, 1d0, 1d0, 1d0, 1d0, 1.2d0]
        div = [0d0, 9d0, 0d0, 2.3333333333333335d0, 1.5d0, 0d0, 0.6666666666666667d0, 0.4285714285714286d0, 0d0, &
               0.17647058823529416d0, 0.11111111111111116d0, 0.09289617486338786d0, 0.07526881720430101d0, &
               0.06382978723404253d0, 0.05263157894736836d0, 0.04166666666666674d0, 0.04166666666666674d0]
        do j = 1, 17
            if (div(j) == 0d0) then
                y(j) = fac(j) * yr
            else
                y(j) = fac(j) * yr / div(j)
            end if
            if (y(j) > 0d0) then
                p = y(j) / (1d0 / ki + y(j) / pu)
            else
                p = 0d0
            end if
            call row(y(j), p)
        end do
    end subroutine

    ! The initial modulus of massive rock with the pile stiffness of a section's moment-curvature
    ! curve (its first point at the first thrust), printed before the first load case. US: the
    ! example above with EI = 1000 x 5e7 lb-in2. SI: b = 0.9 m, E_i = 1e6 kPa, GSI = 100 (E_m
    ! computed), nu = 0.25, EI = 2.5e6 kN-m2.
    subroutine massive_rock_curve_stiffness()
        real(8) :: b, em, nu, ei, ki
        character(len=40) :: t
        print '(A)', '// ---- massive rock, stiffness from the section curve'
        b = 36d0; em = 1d6; nu = 0.25d0; ei = 1000d0 * 5d7
        write (t, '(A,A)') real_cell(ei), ' lb-in^2'; call field('EI (US)', trim(t))
        ki = (b / 12d0) * em * exp(-2d0 * nu) * (ei / (em * b**4))**0.284d0
        write (t, '(F12.3,A)') ki, ' psi'; call field('K_i (US)', trim(t))
        b = 0.9d0; em = (1d6 / 100d0) * exp(100d0 / 21.7d0); nu = 0.25d0; ei = 2.5d6
        write (t, '(A,A)') real_cell(ei), ' kN-m^2'; call field('EI (SI)', trim(t))
        ki = (b / 0.3048d0) * em * exp(-2d0 * nu) * (ei / (em * b**4))**0.284d0
        write (t, '(F12.3,A)') ki, ' kPa'; call field('K_i (SI)', trim(t))
    end subroutine
end program
